#pragma once

#include <chrono>
#include <string>
#include <vector>

// The frames one window shows, as the X server sees them: every picture a program hands to
// the server (its buffer swap, which under Xvfb is a copy of the whole window) damages the
// window, and the DAMAGE extension tells us so, one event per copy. So the frames counted
// here are the frames a player would see, not the ones the program believes it drew.
//
// A ShownFrames opens its own connection to the display (DISPLAY) and watches one window from
// construction on; it throws std::runtime_error when the display or the extension is missing.
class ShownFrames {
public:
    using Clock = std::chrono::steady_clock;

    explicit ShownFrames(unsigned long window);
    ~ShownFrames();
    ShownFrames(const ShownFrames&) = delete;
    ShownFrames& operator=(const ShownFrames&) = delete;

    // Forgets what came before, then records the arrival of every frame for this long.
    void record(std::chrono::duration<double> span);

    // Waits until the window shows a frame (true), at most this long (false).
    bool waitForFrame(std::chrono::milliseconds timeout);

    // The arrival times of the frames recorded by the last record().
    const std::vector<Clock::time_point>& frames() const { return m_frames; }

    // Figures over the last record(): frames per second (the intervals between the first
    // and the last frame), and the intervals' 10th percentile, median and 95th percentile in
    // milliseconds. All 0 with fewer than two frames.
    struct Figures {
        double framesPerSecond = 0.0;
        double percentile10Ms = 0.0;
        double medianMs = 0.0;
        double percentile95Ms = 0.0;
        std::size_t frames = 0;
    };
    Figures figures() const;
    static Figures figuresOf(const std::vector<Clock::time_point>& frames);

    // Records for span and holds the frames to a pace from both sides: not faster than limit
    // frames a second (a tenth more for the clocks' rounding), and not slower than slowest a
    // second by the quicker frames, the 10th percentile of the intervals. A busy machine makes
    // many frames late, but a frame limit makes every frame wait for it: a limit lower than
    // slowest shows in the quickest frames too. Returns what is wrong, or an empty string.
    std::string wrongPace(double limit, double slowest, std::chrono::duration<double> span);

    // One interval in milliseconds a line, for a closer look at a run.
    void writeIntervals(const std::string& path) const;

private:
    // Takes every event waiting on the connection; damage events add a frame.
    void drain();

    void* m_display; // Display*, kept out of this header
    unsigned long m_damage = 0;
    int m_eventBase = 0;
    std::vector<Clock::time_point> m_frames;
};
