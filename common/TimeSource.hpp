#pragma once

#include <SFML/System/Time.hpp>

namespace kit {

// The one time source of a program: the machine's steady clock, which no change of the wall
// clock moves, read from the program's first reading on. Every kit::PausableClock reads it. A
// test stops it, moves it on by exact spans and lets it run again, and so tries a boundary of
// the game's time to the microsecond without waiting for it.
//
// Only a test stops or moves it, from the thread that reads the clocks; no other thread reads
// it meanwhile.
class TimeSource {
public:
    TimeSource() = delete;

    // What the source shows now; while stopped it stands.
    static sf::Time now();

    // Stops it where it stands; a second stop changes nothing.
    static void stop();
    // Moves it on by span (zero or more), whether stopped or running.
    static void advance(sf::Time span);
    // Lets it run again from what it showed; running, this changes nothing.
    static void run();
    static bool stopped();
};

} // namespace kit
