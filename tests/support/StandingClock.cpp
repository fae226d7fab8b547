#include "StandingClock.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {
const int StartHour = 18; // 2026-12-24 18:00:00
// libfaketime reads the file again once the real time's whole seconds have moved on by more
// than this since it last read it: with 0, at the first call after each turn of a real second,
// so within one second (with 1, every other second, and a jump waited up to two).
const int CacheSeconds = 0;
// A program that has not read the file by this time has stopped asking for the time.
const auto ReadAtLatest = 10s;
// After the reading, time for the frames that see the jump to be drawn: several frames, even
// slow ones under AddressSanitizer on a busy machine.
const auto FramesAfterReading = 300ms;

// Whether a reading of the watched file (opened, read and closed again) comes before the
// deadline.
bool readBefore(int watch, GameProcess::Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - GameProcess::Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        alignas(inotify_event) char events[4096];
        const ssize_t length = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->mask & IN_CLOSE_NOWRITE)
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}
} // namespace

StandingClock::StandingClock() {
    if (access(GameProcess::fakeTimeLibrary().c_str(), R_OK) != 0)
        throw std::runtime_error("no " + GameProcess::fakeTimeLibrary() + " (Debian's libfaketime)");
    char name[] = "/tmp/standing-clock-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        throw std::runtime_error("no file for the standing clock");
    close(fd);
    m_file = name;
    write(-1);
}

StandingClock::~StandingClock() {
    std::remove(m_file.c_str());
}

void StandingClock::write(int watch) const {
    // Written beside and renamed, so the program never reads half a time. The new file is
    // watched before it takes the old one's place, so no reading of it slips by.
    const std::string temp = m_file + ".neu";
    const long whole = static_cast<long>(m_seconds);
    char line[64];
    std::snprintf(line, sizeof line, "2026-12-24 %02ld:%02ld:%02ld\n", StartHour + whole / 3600,
                  whole / 60 % 60, whole % 60);
    std::ofstream(temp) << line;
    if (watch >= 0 && inotify_add_watch(watch, temp.c_str(), IN_CLOSE_NOWRITE) < 0)
        throw std::runtime_error("cannot watch the standing clock's file " + temp);
    std::rename(temp.c_str(), m_file.c_str());
}

GameProcess::Options StandingClock::options() const {
    GameProcess::Options options;
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The preloaded library comes before the sanitizer's runtime.
    options.environment = {
        {"LD_PRELOAD", GameProcess::fakeTimeLibrary()},
        {"FAKETIME_TIMESTAMP_FILE", m_file},
        // Read again once a second, not at every call: libfaketime reading the file anew for
        // every call from several threads at once now and then gets the real time instead,
        // and a clock that jumps hours back and forth moves the picture (or keeps a sound
        // mixer busy for ever).
        {"FAKETIME_CACHE_DURATION", std::to_string(CacheSeconds)},
        {"ASAN_OPTIONS",
         std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0"},
    };
    return options;
}

void StandingClock::advance(double seconds) {
    m_seconds += seconds;
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0)
        throw std::runtime_error("no inotify to see the program read the standing clock");
    try {
        write(watch);
    } catch (...) {
        close(watch);
        throw;
    }
    // Once the program has read the new time, its next frames see the jump. One that never
    // reads it is stuck or gone, which the test's own looks then tell.
    const bool read = readBefore(watch, GameProcess::Clock::now() + ReadAtLatest);
    close(watch);
    if (read)
        std::this_thread::sleep_for(FramesAfterReading);
}
