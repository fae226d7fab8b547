#pragma once

#include <SFML/System/Time.hpp>

#include <array>

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>

namespace sf {
class String;
class Window;
} // namespace sf

// Watches a loop that relies on vertical synchronisation for its pace. Many drivers, and
// every virtual display, ignore the request; such a loop would spin as fast as it can, burn a
// whole core and multiply every per-frame chance of the game. When frames keep coming much
// faster than any display refreshes, the pacer falls back to a fixed frame-rate limit; a
// driver that refuses vsync outright is caught already when it is switched on.
class FramePacer {
public:
    static constexpr unsigned FallbackLimit = 60;    // frames per second once vsync is found missing
    static constexpr unsigned FramesToWatch = 30;    // frames watched for one verdict
    static constexpr float FastestDisplayHz = 300.f; // no display we pace by refreshes faster

    // Opens the window and switches vertical synchronisation on. A driver that has no way to
    // wait for the display at all (every virtual display) says so right then, and the window
    // gets the fallback limit from its first frame on; the answer is then false. SFML says so
    // only once per program, while the first window is made, so call this for that window and
    // keep the answer. SFML's own words still reach its error stream.
    static bool createWithVerticalSync(sf::Window& window, sf::VideoMode mode, const sf::String& title,
                                       sf::Uint32 style, const sf::ContextSettings& settings);

    // Feed the time since the previous frame. Returns true exactly once: in the frame in which
    // the loop is found unpaced and should fall back to the limit.
    bool frameShown(sf::Time sinceLastFrame);

    // The same, acting on the window itself.
    void frameShown(sf::Window& window, sf::Time sinceLastFrame);

    bool fallenBack() const { return m_fallenBack; }

    // Start watching afresh, for a loop that has just switched back to vsync.
    void reset();

private:
    std::array<sf::Time, FramesToWatch> m_watched{};
    unsigned m_frames = 0;
    bool m_fallenBack = false;
};
