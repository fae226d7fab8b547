#pragma once

#include <SFML/System/Time.hpp>

#include <array>

namespace sf {
class Window;
}

// Watches a loop that relies on vertical synchronisation for its pace. Many drivers, and
// every virtual display, ignore the request; such a loop would spin as fast as it can, burn a
// whole core and multiply every per-frame chance of the game. When frames keep coming much
// faster than any display refreshes, the pacer falls back to a fixed frame-rate limit.
class FramePacer {
public:
    static constexpr unsigned FallbackLimit = 60;   // frames per second once vsync is found missing
    static constexpr unsigned FramesToWatch = 30;   // frames watched for one verdict
    static constexpr float FastestDisplayHz = 300.f; // no display we pace by refreshes faster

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
