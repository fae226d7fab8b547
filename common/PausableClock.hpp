#pragma once

#include <SFML/System/Time.hpp>

namespace kit {

// A clock that a pause can hold: while paused it shows the time it had when the pause
// began, and after it runs on from there. It reads the program's one TimeSource, so a test
// that stops and moves that source sees every such clock of the program move exactly as much.
class PausableClock {
public:
    PausableClock();

    sf::Time getElapsedTime() const;
    // Back to zero, and says what it showed; a paused clock stays paused at zero.
    sf::Time restart();

    void pause();
    void resume();
    bool paused() const { return m_paused; }

private:
    sf::Time sinceStart() const;

    sf::Time m_start;  // the source's reading when the clock last began to run on from m_before
    sf::Time m_before; // what the clock had shown when it was last paused
    bool m_paused = false;
};

} // namespace kit
