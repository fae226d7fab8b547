#include "WabenfallBattle.hpp"

#include "Zustand.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdlib>
#include <ctime>

namespace wabenfall {

constexpr std::chrono::milliseconds WabenfallBattle::Tick;
constexpr std::chrono::milliseconds WabenfallBattle::WaitStep;

WabenfallBattle::WabenfallBattle(std::shared_ptr<Wecker> clock)
    : m_left(LeftPlayer), m_right(RightPlayer), m_board(m_right, m_left),
      m_alarm(clock ? std::move(clock) : std::make_shared<Wecker>()) {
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
    auto start = m_alarm->now();
    bool lost = false;
    Wecker::Duration waitStart{0}; // when the wait after the loss began
    // Ends when running is cleared, and at once when the destructor wakes it.
    while (running && !m_alarm->woken()) {
        if (anyLost()) {
            // Each step sleeps to its own deadline, so the wait ends ten seconds after it
            // began however late a busy machine wakes the thread from each step. Until the
            // main thread answers, the request is made again every ten seconds.
            if (!lost) {
                lost = true;
                waitStart = m_alarm->now();
            }
            for (int i = 0; i < WaitSteps && running; ++i)
                if (!m_alarm->sleepUntil(waitStart + (i + 1) * WaitStep))
                    break;
            if (running)
                restartRequested = true;
            waitStart += WaitSteps * WaitStep;
            continue;
        }
        // Ticks begin every 550 ms, the tick's own time and a late waking included: the next
        // one is due a whole interval after this one was. A thread woken later than a whole
        // interval (a stalled machine) starts the rhythm afresh instead of catching up, so
        // the stones never fall several rows at once.
        const auto due = start + Tick;
        if (!m_alarm->sleepUntil(due))
            continue;
        const auto now = m_alarm->now();
        start = now - due < Tick ? due : now;
        if (!paused)
            m_board.step();
    }
}

void WabenfallBattle::steer(bool left2, bool right2, bool left1, bool right1) {
    std::lock_guard<std::mutex> lock(m_board.mutex());
    m_left.steer(left2, right2);
    m_right.steer(left1, right1);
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
