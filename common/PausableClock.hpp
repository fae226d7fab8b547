#pragma once

#include <SFML/System/Time.hpp>

namespace kit {

// A clock that a pause can hold: while paused it shows the time it had when the pause
// began, and after it runs on from there.
class PausableClock {
public:
    // Where the clock reads the time: any reading that grows steadily with the time, from
    // whatever start. A test gives one it moves by hand, to hold a pause to the microsecond.
    using Source = sf::Time (*)();

    explicit PausableClock(Source now = steadyTime);

    sf::Time getElapsedTime() const;
    // Back to zero; a paused clock stays paused at zero.
    sf::Time restart();

    void pause();
    void resume();
    bool paused() const { return m_paused; }

    // The machine's steady clock, which no change of the wall clock moves.
    static sf::Time steadyTime();

private:
    sf::Time sinceStart() const { return m_now() - m_start; }

    Source m_now;
    sf::Time m_start;  // the source's reading when the clock last began to run on from m_before
    sf::Time m_before; // what the clock had shown when it was last paused
    bool m_paused = false;
};

} // namespace kit
