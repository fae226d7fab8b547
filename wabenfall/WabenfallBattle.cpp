#include "WabenfallBattle.hpp"

#include "Zustand.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdlib>
#include <ctime>

namespace wabenfall {

constexpr std::chrono::milliseconds WabenfallBattle::Tick;
constexpr std::chrono::milliseconds WabenfallBattle::WaitStep;

WabenfallBattle::WabenfallBattle(std::shared_ptr<Wecker> wecker)
    : m_left(LinkerSpieler), m_right(RechterSpieler), m_board(m_right, m_left),
      m_alarm(wecker ? std::move(wecker) : std::make_shared<Wecker>()) {
    m_alarm->allow();
    m_thread = std::thread(&WabenfallBattle::tickLoop, this);
}

WabenfallBattle::~WabenfallBattle() {
    m_alarm->wake();
    if (m_thread.joinable())
        m_thread.join();
}

bool WabenfallBattle::anyLost() {
    std::lock_guard<std::mutex> lock(m_board.mutex());
    return m_left.lost || m_right.lost;
}

void WabenfallBattle::tickLoop() {
    std::srand(~static_cast<unsigned>(std::time(nullptr)));
    auto beginn = m_alarm->now();
    bool verloren = false;
    Wecker::Duration warten{0}; // when the wait after the loss began
    // Ends when running is cleared, and at once when the destructor wakes it.
    while (running && !m_alarm->woken()) {
        if (anyLost()) {
            // Each step sleeps to its own deadline, so the wait ends ten seconds after it
            // began however late a busy machine wakes the thread from each step. Until the
            // main thread answers, the request is made again every ten seconds.
            if (!verloren) {
                verloren = true;
                warten = m_alarm->now();
            }
            for (int i = 0; i < WaitSteps && running; ++i)
                if (!m_alarm->sleepUntil(warten + (i + 1) * WaitStep))
                    break;
            if (running)
                restartRequested = true;
            warten += WaitSteps * WaitStep;
            continue;
        }
        // Ticks begin every 550 ms, the tick's own time and a late waking included: the next
        // one is due a whole interval after this one was. A thread woken later than a whole
        // interval (a stalled machine) starts the rhythm afresh instead of catching up, so
        // the stones never fall several rows at once.
        const auto faellig = beginn + Tick;
        if (!m_alarm->sleepUntil(faellig))
            continue;
        const auto jetzt = m_alarm->now();
        beginn = jetzt - faellig < Tick ? faellig : jetzt;
        if (!paused)
            m_board.step();
    }
}

void WabenfallBattle::steer(bool links2, bool rechts2, bool links1, bool rechts1) {
    std::lock_guard<std::mutex> lock(m_board.mutex());
    m_left.steer(links2, rechts2);
    m_right.steer(links1, rechts1);
}

void WabenfallBattle::draw(sf::RenderTarget& target, sf::RenderStates) const {
    // Always with the default states: the scene's scale into a full screen lies in the view.
    m_board.drawPicture(target);
    drawMoving(target);
}

void WabenfallBattle::drawMoving(sf::RenderTarget& target) const {
    m_board.drawStones(target);
    std::lock_guard<std::mutex> lock(m_board.mutex());
    target.draw(m_left);
    target.draw(m_right);
}

} // namespace wabenfall
