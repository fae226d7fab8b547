#pragma once

#include <SFML/System/Time.hpp>

#include <array>

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>

namespace sf {
class String;
class Window;
} // namespace sf

namespace kit {

// Watches a loop that relies on vertical synchronisation for its pace. Many drivers, and
// every virtual display, ignore the request; such a loop would spin as fast as it can, burn a
// whole core and multiply every per-frame chance of the game. When the loop is found
// spinning, the pacer falls back to a fixed frame-rate limit; a driver that refuses vsync
// outright is caught already when it is switched on.
//
// Fast frames alone do not prove a spinning loop: a display of 360 Hz or more whose vsync
// works also shows a frame every few milliseconds. What such a display cannot fake is the
// wait: a loop paced by the display sleeps in every frame until the refresh, while a spinning
// loop keeps its thread busy all the time. So frames faster than any display mean spinning;
// fast frames that a display could show mean spinning only when the loop's thread was busy
// for most of them. (A driver that waits for the refresh by spinning itself makes a fast
// display look busy; such a loop falls back to the limit as any busy one does.)
class FramePacer {
public:
    static constexpr unsigned FallbackLimit = 60;       // frames per second once vsync is found missing
    static constexpr unsigned FramesToWatch = 30;       // frames watched for one verdict
    static constexpr float FastestDisplayHz = 300.f;    // frames slower than this are never suspect
    static constexpr float BeyondAnyDisplayHz = 1000.f; // frames faster than this are always spinning
    static constexpr float BusyShare = 0.5f; // a paced loop's thread works less than this share of the time

    FramePacer();

    // Opens the window and switches vertical synchronisation on. A driver that has no way to
    // wait for the display at all (every virtual display) says so right then, and the window
    // gets the fallback limit from its first frame on; the answer is then false. SFML says so
    // only once per program, while the first window is made, so call this for that window and
    // keep the answer. SFML's own words still reach its error stream.
    static bool createWithVerticalSync(sf::Window& window, sf::VideoMode mode, const sf::String& title,
                                       sf::Uint32 style, const sf::ContextSettings& settings);

    // Feed the time since the previous frame. The CPU time the calling thread used meanwhile
    // is read here. Returns true exactly once: in the frame in which the loop is found
    // spinning and should fall back to the limit.
    bool frameShown(sf::Time sinceLastFrame);

    // The same with the CPU time of the loop's thread since the previous frame given.
    bool frameShown(sf::Time sinceLastFrame, sf::Time busySinceLastFrame);

    // The same, acting on the window itself.
    void frameShown(sf::Window& window, sf::Time sinceLastFrame);

    // The verdict on one watch: the middle frame time of the watched frames, and their wall
    // and CPU time in total.
    static bool spinning(sf::Time medianFrame, sf::Time watchedWall, sf::Time watchedBusy);

    bool fallenBack() const { return m_fallenBack; }

    // Start watching afresh, for a loop that has just switched back to vsync.
    void reset();

private:
    std::array<sf::Time, FramesToWatch> m_watched{};
    sf::Time m_watchedBusy;
    sf::Time m_lastBusyReading; // the thread's CPU clock at the previous frame
    unsigned m_frames = 0;
    bool m_fallenBack = false;
};

} // namespace kit
