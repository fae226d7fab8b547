#include "ShownFrames.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {
Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

constexpr int PollMs = 5; // how long one wait for the server lasts at most

double milliseconds(ShownFrames::Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// The value below which this share of the sorted values lies (nearest rank).
double rank(const std::vector<double>& sorted, double share) {
    const std::size_t index =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}
} // namespace

ShownFrames::ShownFrames(unsigned long window) : m_display(XOpenDisplay(nullptr)) {
    Display* display = asDisplay(m_display);
    if (!display)
        throw std::runtime_error("Bildtakt: no display to watch");
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &m_eventBase, &errorBase)) {
        XCloseDisplay(display);
        throw std::runtime_error("Bildtakt: the display has no DAMAGE extension");
    }
    // Raw rectangles: an event for every copy into the window, none merged away.
    m_damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
}

// Closing the connection frees the damage object with it; destroying it by hand would fail
// once the window is gone, as it is after the program has ended.
ShownFrames::~ShownFrames() {
    XCloseDisplay(asDisplay(m_display));
}

void ShownFrames::drain() {
    Display* display = asDisplay(m_display);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != m_eventBase + XDamageNotify)
            continue;
        // One swap may reach the server as several rectangles; the last says so.
        if (!reinterpret_cast<const XDamageNotifyEvent&>(event).more)
            m_frames.push_back(Clock::now());
    }
}

void ShownFrames::record(std::chrono::duration<double> span) {
    Display* display = asDisplay(m_display);
    drain();
    m_frames.clear();
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(span);
    while (Clock::now() < end) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, PollMs);
        drain();
    }
}

bool ShownFrames::waitForFrame(std::chrono::milliseconds timeout) {
    Display* display = asDisplay(m_display);
    const std::size_t before = m_frames.size();
    const Clock::time_point end = Clock::now() + timeout;
    drain();
    while (m_frames.size() == before && Clock::now() < end) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, PollMs);
        drain();
    }
    return m_frames.size() > before;
}

ShownFrames::Figures ShownFrames::figures() const {
    return figuresOf(m_frames);
}

ShownFrames::Figures ShownFrames::figuresOf(const std::vector<Clock::time_point>& frames) {
    Figures figures;
    figures.frames = frames.size();
    if (frames.size() < 2)
        return figures;
    std::vector<double> intervals;
    intervals.reserve(frames.size() - 1);
    for (std::size_t i = 1; i < frames.size(); ++i)
        intervals.push_back(milliseconds(frames[i] - frames[i - 1]));
    const double total = milliseconds(frames.back() - frames.front());
    figures.framesPerSecond = total > 0.0 ? 1000.0 * static_cast<double>(intervals.size()) / total : 0.0;
    std::sort(intervals.begin(), intervals.end());
    const std::size_t middle = intervals.size() / 2;
    figures.medianMs =
        intervals.size() % 2 ? intervals[middle] : (intervals[middle - 1] + intervals[middle]) / 2.0;
    figures.percentile10Ms = rank(intervals, 0.10);
    figures.percentile95Ms = rank(intervals, 0.95);
    return figures;
}

std::string ShownFrames::wrongPace(double limit, double slowest, std::chrono::duration<double> span) {
    record(span);
    const Figures seen = figures();
    const std::string figuresSeen = std::to_string(seen.frames) + " frames, " +
                                    std::to_string(seen.framesPerSecond) + " a second, the 10th percentile " +
                                    std::to_string(seen.percentile10Ms) + " ms, the middle " +
                                    std::to_string(seen.medianMs) + " ms";
    // Too few frames to speak of the quicker ones: a loop that hardly draws.
    if (static_cast<double>(seen.frames) < span.count() * slowest / 2.0)
        return "hardly any frames: " + figuresSeen;
    if (seen.framesPerSecond > limit * 1.1)
        return "faster than " + std::to_string(limit) + " a second: " + figuresSeen;
    if (seen.percentile10Ms > 1000.0 / slowest)
        return "slower than " + std::to_string(slowest) + " a second: " + figuresSeen;
    return "";
}

void ShownFrames::writeIntervals(const std::string& path) const {
    std::ofstream out(path);
    for (std::size_t i = 1; i < m_frames.size(); ++i)
        out << milliseconds(m_frames[i] - m_frames[i - 1]) << '\n';
}
