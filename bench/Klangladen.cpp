// How long the resource cache takes for the largest sounds it still loads: a song of the
// longest length it decodes, written as Vorbis, and a WAV of the largest size it reads; and how
// soon after a stop signal the song's decoding ends. Run by hand from <build>/bin (see
// bench/README.md, "Loading the largest sounds").
#include "Resourcemanager.hpp"
#include "StopSignal.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace kit;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path Folder = fs::temp_directory_path() / ("klangladen-" + std::to_string(::getpid()));

Resourcemanager& kit::resources() {
    static Resourcemanager cache(Folder.string() + "/");
    return cache;
}

namespace {

// Two tones and a little noise, so that the encoder has something to do, in both channels.
void writeSong(const fs::path& file, unsigned seconds, unsigned rate, unsigned channels) {
    sf::OutputSoundFile out;
    if (!out.openFromFile(file.string(), rate, channels))
        std::exit(1);
    std::vector<sf::Int16> second(rate * channels);
    unsigned seed = 1;
    for (unsigned s = 0; s < seconds; ++s) {
        for (unsigned i = 0; i < rate; ++i) {
            seed = seed * 1103515245u + 12345u;
            const double t = (s * rate + i) / double(rate);
            const double v = 0.3 * std::sin(2 * M_PI * (220 + 20 * (s % 7)) * t) +
                             0.2 * std::sin(2 * M_PI * 331 * t) + 0.1 * ((seed >> 16) / 32768.0 - 1);
            for (unsigned c = 0; c < channels; ++c)
                second[channels * i + c] = sf::Int16(v * 20000);
        }
        out.write(second.data(), second.size());
    }
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main() {
    StopSignal::install();
    fs::create_directories(Folder);
    const unsigned longest = Resourcemanager::LongestSoundSeconds - 10;
    writeSong(Folder / "Lied.ogg", longest, 44100, 2);
    // CD sound as WAV, as long as the largest file allows.
    writeSong(Folder / "Klang.wav", unsigned(Resourcemanager::LargestSound / (44100 * 2 * 2)), 44100, 2);
    std::printf("song: %u s of Vorbis, %ju bytes; WAV: %ju bytes\n", longest,
                std::uintmax_t(fs::file_size(Folder / "Lied.ogg")),
                std::uintmax_t(fs::file_size(Folder / "Klang.wav")));

    for (int run = 0; run < 3; ++run) {
        // A fresh cache each time: the one accessor's would hand out what it loaded first.
        Resourcemanager cache(Folder.string() + "/");
        for (const char* file : {"Lied.ogg", "Klang.wav"}) {
            const Clock::time_point start = Clock::now();
            const sf::SoundBuffer& sound = cache.get<sf::SoundBuffer>(file);
            std::printf("run %d: %-9s %8.0f ms, %ju samples\n", run + 1, file, millisecondsSince(start),
                        std::uintmax_t(sound.getSampleCount()));
        }
    }

    // The signal comes a tenth of a second into the song's decoding.
    for (int run = 0; run < 3; ++run) {
        StopSignal::forget();
        Resourcemanager cache(Folder.string() + "/");
        Clock::time_point signalled;
        std::thread logout([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            signalled = Clock::now();
            ::kill(::getpid(), SIGTERM);
        });
        cache.get<sf::SoundBuffer>("Lied.ogg");
        const Clock::time_point ended = Clock::now();
        logout.join();
        std::printf("run %d: the song's decoding ended %.1f ms after the signal\n", run + 1,
                    std::chrono::duration<double, std::milli>(ended - signalled).count());
    }
    fs::remove_all(Folder);
    return 0;
}
