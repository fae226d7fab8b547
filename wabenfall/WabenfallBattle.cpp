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
    // Ends when running is cleared, and at once when the destructor wakes it.
    while (running && !m_alarm->woken()) {
        if (anyLost()) {
            for (int i = 0; i < WaitSteps && running; ++i)
                if (!m_alarm->sleep(WaitStep))
                    break;
            if (running)
                restartRequested = true;
            continue;
        }
        // The tick itself counts into the interval, so ticks begin every 550 ms.
        const auto rest = Tick - (m_alarm->now() - beginn);
        if (rest.count() > 0 && !m_alarm->sleep(rest))
            continue;
        beginn = m_alarm->now();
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
