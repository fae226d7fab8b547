#pragma once

#include "Spieler.hpp"
#include "Spielfeld.hpp"
#include "Wecker.hpp"

#include <chrono>
#include <memory>
#include <thread>

namespace wabenfall {

// One game: the two players, the board, and the thread that ticks the board every 550 ms.
// Once a player has lost the ticks stop, and ten seconds later the thread asks the main thread
// for a new game (restartRequested). Whoever destroys a battle clears running first; the
// destructor wakes the thread from any sleep and waits for it.
class WabenfallBattle : public sf::Drawable {
public:
    static constexpr std::chrono::milliseconds Tick{550};
    static constexpr std::chrono::milliseconds WaitStep{100}; // of the wait after a loss
    static constexpr int WaitSteps = 100;                     // ten seconds in all

    // The thread starts at once. clock gives its time and sleeps (a real one when none).
    explicit WabenfallBattle(std::shared_ptr<Wecker> clock = nullptr);
    ~WabenfallBattle() override;

    WabenfallBattle(const WabenfallBattle&) = delete;
    WabenfallBattle& operator=(const WabenfallBattle&) = delete;

    // The steering keys of one frame, applied under the board's lock.
    void steer(bool left2, bool right2, bool left1, bool right1);

    // What changes from frame to frame: the stones on the board, the previews and "Verloren";
    // draw adds the board's picture beneath.
    void drawMoving(sf::RenderTarget& target) const;

    Spieler& leftPlayer() { return m_left; }
    Spieler& rightPlayer() { return m_right; }
    Spielfeld& board() { return m_board; }

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void tickLoop();
    bool anyLost();

    Spieler m_left;
    Spieler m_right;
    Spielfeld m_board;
    std::shared_ptr<Wecker> m_alarm;
    std::thread m_thread;
};

} // namespace wabenfall
