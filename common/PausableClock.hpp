#pragma once

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

// A clock that a pause can hold: while paused it shows the time it had when the pause
// began, and after it runs on from there.
class PausableClock {
public:
    sf::Time getElapsedTime() const;
    // Back to zero; a paused clock stays paused at zero.
    sf::Time restart();

    void pause();
    void resume();
    bool paused() const { return m_paused; }

private:
    sf::Clock m_clock;
    sf::Time m_before; // what the clock had shown when it was last paused
    bool m_paused = false;
};
