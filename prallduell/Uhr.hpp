#pragma once

#include <SFML/System/Time.hpp>

namespace prallduell {

// A stopwatch like sf::Clock, reading the duel's one time source. Normally that source is
// the system's steady clock; a test can stop it and move it by hand, so the jam, the speed
// effect and a power-up's lifetime are tried at their exact boundaries without waiting.
class Uhr {
public:
    Uhr();

    sf::Time getElapsedTime() const;
    // Starts again from zero and says how long it ran. A held watch starts again held.
    sf::Time restart();
    // Holds the watch where it stands, for a pause of the match; goOn() lets it run again
    // from there, as if the pause had never been.
    void hold();
    void goOn();
    bool held() const { return m_held; }

    // The time source, since the program started.
    static sf::Time now();
    // Tests: stop the source where it stands; move it on by a given span; let it run again.
    static void stop();
    static void advance(sf::Time span);
    static void run();

private:
    sf::Time m_start;
    bool m_held = false;
    sf::Time m_heldAt; // what it showed when held
};

} // namespace prallduell
