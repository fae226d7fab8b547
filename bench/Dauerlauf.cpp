// A long run of one game under random play, for bench/soak.sh. The program is started through
// the test kit's GameProcess (its own copy of Daten/, its own working folder), under faketime
// so the game's clocks run faster, and played at random: pointer moves, clicks in the window
// and the game's keys, some held for a while. The resident memory is sampled every second.
// At the end the window is closed with its close box.
//
//   Dauerlauf <Program> [--minutes M] [--speed N] [--seed S] [--threshold KiB/min]
//
// A game that ends by its own rule (the card game when the player is broke, the trainer after
// its end screen) with status 0 is started again; that is a new round. A round that ends in
// any other way, any sanitizer report, or an exit status other than 0 fails the run; so does a
// save that the game said had failed, or a temporary file of a save left in its data folder
// when it has ended.
//
// Memory: over the samples after the first minute of each round that lasts at least three
// minutes, the slope of a straight line fitted through the resident memory, in KiB per
// minute; a shorter tail is no measure of a rate (a new screen's first allocation would count
// as a minute's growth), so a round of two or three minutes has its rise after the first
// minute held to what two minutes at the threshold would bring. Memory counts as flat when
// every round stays under these.
//
// Output: one line per round, then "soak: ok" or "soak: FAILED"; exit status 0 or 1. The last
// screen of a round that was still running is saved as <Program>-<round>.png in the current
// folder.
#include "GameProcess.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Rect {
    int x, y, w, h;
    // With a margin: some click tests take the frame's edges in.
    bool contains(int px, int py) const {
        return px >= x - 3 && px <= x + w + 3 && py >= y - 3 && py <= y + h + 3;
    }
};

// How a game is played at random: its window title and size, the keys that do something and
// do not quit, and the places a click would quit or leave the window (never clicked).
struct PlayStyle {
    const char* program;
    const char* title;
    int width, height;
    std::vector<std::string> keys;
    std::vector<std::string> heldKeys; // held down for a moment, e.g. paddles
    std::vector<Rect> noClick;
};

const std::vector<PlayStyle>& playStyles() {
    static const std::vector<PlayStyle> all = {
        // Mouse only: stakes, the pile, "Passen". No quit button.
        {"Kartenwirt", "Kartenwirt", 800, 600, {}, {}, {}},
        // The paddles follow the pointer; "Beenden" quits.
        {"Mauerball", "Mauerball", 1024, 768, {}, {}, {{814, 708, 200, 50}}},
        // The menu's variant keys and "Menü (H)"; B and "Beenden (B)" quit.
        {"Prallduell",
         "SFML-Prallduell",
         800,
         600,
         {"l", "s", "m", "e", "f", "h"},
         {"Up", "Down", "q", "a"},
         {{20, 20, 365, 80}}},
        // Clicks and pointer only; on the end screen any key but Entf quits, Entf empties the list.
        {"Zeigerkunst", "Zeigerkunst", 800, 600, {"Delete"}, {}, {}},
        // Steering keys and pause; "Beenden" quits, "Vollbild" would leave the window.
        {"Wabenfall",
         "Wabenfall-Battle 1.0 - Winterfest-Edition",
         800,
         600,
         {"Pause"},
         {"Left", "Right", "a", "s"},
         {{290, 567, 95, 25}, {0, 535, 200, 28}}},
    };
    return all;
}

struct Settings {
    std::string program;
    double minutes = 2.0;
    double speed = 4.0;
    unsigned seed = 1;
    double threshold = 64.0; // KiB per minute
};

struct Probe {
    double seconds; // since the round began
    long kib;
};

struct Round {
    double seconds = 0;
    std::vector<Probe> probes;
    std::string ending; // how it ended
    bool regular = false;
};

long residentKiB(pid_t pid) {
    if (pid <= 0)
        return -1;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Least-squares slope of memory over time, KiB per minute, from the samples after the first
// minute; NAN when there are too few.
double slopeAfterFirstMinute(const std::vector<Probe>& probes) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Probe& p : probes) {
        if (p.seconds < 60.0)
            continue;
        const double x = p.seconds / 60.0;
        const double y = static_cast<double>(p.kib);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    if (n < 30)
        return NAN;
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

long kibAt(const std::vector<Probe>& probes, double seconds) {
    for (const Probe& p : probes)
        if (p.seconds >= seconds)
            return p.kib;
    return probes.empty() ? -1 : probes.back().kib;
}

bool sanitizerReport(const std::string& log) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "runtime error:", "ThreadSanitizer", "SUMMARY: "})
        if (log.find(mark) != std::string::npos)
            return true;
    return false;
}

// A save the game could not make, as it says on standard error, or a temporary file of one that
// it left behind (a save is written beside the file and then renamed over it).
std::string saveTrouble(const GameProcess& game) {
    const std::string log = game.log();
    for (const char* mark : {"Cannot save ", "Cannot lock the highscore list"})
        if (log.find(mark) != std::string::npos)
            return "a failed save";
    namespace fs = std::filesystem;
    for (const char* folder : {"Mauerball/Level", "Zeigerkunst"}) {
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(fs::path(game.dataDir()) / folder, none)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Status.neu", 0) == 0 || name.rfind("Highscore.txt.neu", 0) == 0)
                return "a save's temporary file left behind: " + name;
        }
    }
    return {};
}

bool parse(int argc, char** argv, Settings& settings) {
    if (argc < 2)
        return false;
    settings.program = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--minutes")
            settings.minutes = std::atof(value);
        else if (option == "--speed")
            settings.speed = std::atof(value);
        else if (option == "--seed")
            settings.seed = static_cast<unsigned>(std::atol(value));
        else if (option == "--threshold")
            settings.threshold = std::atof(value);
        else
            return false;
    }
    return settings.minutes > 0 && settings.speed >= 1;
}

// One random action in the window: mostly pointer moves, then clicks, then keys.
void act(GameProcess& game, const PlayStyle& style, std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 99), x(0, style.width - 1), y(0, style.height - 1);
    const int k = kind(random);
    int px = x(random), py = y(random);
    if (k < 55) {
        game.moveMouse(px, py);
    } else if (k < 80) {
        if (std::any_of(style.noClick.begin(), style.noClick.end(),
                        [&](const Rect& r) { return r.contains(px, py); }))
            return;
        game.click(px, py);
    } else if (k < 90 && !style.keys.empty()) {
        game.moveMouse(px, py); // focus follows the pointer
        game.pressKey(style.keys[random() % style.keys.size()]);
    } else if (!style.heldKeys.empty()) {
        const std::string& key = style.heldKeys[random() % style.heldKeys.size()];
        game.keyDown(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 300));
        game.keyUp(key);
    }
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::fprintf(
            stderr,
            "usage: Dauerlauf <Program> [--minutes M] [--speed N] [--seed S] [--threshold KiB/min]\n");
        return 2;
    }
    const PlayStyle* style = nullptr;
    for (const PlayStyle& w : playStyles())
        if (settings.program == w.program)
            style = &w;
    if (!style) {
        std::fprintf(stderr, "Dauerlauf: no way to play %s\n", settings.program.c_str());
        return 2;
    }

    std::mt19937 random(settings.seed);
    const auto end = GameProcess::Clock::now() + std::chrono::duration_cast<GameProcess::Clock::duration>(
                                                     std::chrono::duration<double>(settings.minutes * 60.0));
    std::vector<Round> rounds;
    bool failed = false;
    std::string failures;
    while (!failed && GameProcess::Clock::now() < end) {
        Round round;
        GameProcess game(style->program);
        GameProcess::Options options;
        options.timeFactor = settings.speed;
        try {
            game.start(options);
            game.waitForWindow(style->title, 60000ms);
            const auto began = GameProcess::Clock::now();
            auto nextProbe = began;
            while (GameProcess::Clock::now() < end && game.running()) {
                if (GameProcess::Clock::now() >= nextProbe) {
                    const long kib = residentKiB(game.programPid());
                    if (kib > 0)
                        round.probes.push_back(
                            {std::chrono::duration<double>(GameProcess::Clock::now() - began).count(), kib});
                    nextProbe += 1s;
                }
                try {
                    act(game, *style, random);
                } catch (const std::runtime_error&) {
                    // The window went: the game is ending by its own rule, or failing.
                    if (!game.waitForExit(10000ms))
                        throw;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(30 + random() % 100));
            }
            round.seconds = std::chrono::duration<double>(GameProcess::Clock::now() - began).count();
            if (game.running()) {
                // What the random play had come to, for a look afterwards.
                game.screenshot().saveToFile(settings.program + "-" + std::to_string(rounds.size() + 1) +
                                             ".png");
                game.closeWindow();
                const auto status = game.waitForExit(60000ms);
                round.ending =
                    "closed: " + (status ? status->describe() : std::string("still running after 60 s"));
                if (!status || !status->success())
                    failed = true;
            } else {
                const auto status = game.waitForExit(1000ms);
                round.regular = status && status->success();
                round.ending = "ended by the game: " + (status ? status->describe() : std::string("?"));
                if (!round.regular)
                    failed = true;
            }
        } catch (const std::exception& error) {
            round.ending = std::string("broke off: ") + error.what();
            failed = true;
        }
        const std::string saves = saveTrouble(game);
        if (!saves.empty()) {
            round.ending += "; " + saves;
            failed = true;
        }
        if (sanitizerReport(game.log())) {
            round.ending += "; sanitizer report";
            failed = true;
            failures += game.log();
        } else if (failed) {
            failures += game.log();
        }
        rounds.push_back(round);
    }

    bool flat = true;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const Round& r = rounds[i];
        const double slope = r.seconds >= 180.0 ? slopeAfterFirstMinute(r.probes) : NAN;
        if (!std::isnan(slope) && slope >= settings.threshold) // memory given back is no growth
            flat = false;
        long low = -1, high = -1; // after the first minute
        for (const Probe& p : r.probes)
            if (p.seconds >= 60.0) {
                low = low < 0 ? p.kib : std::min(low, p.kib);
                high = std::max(high, p.kib);
            }
        if (std::isnan(slope) && r.seconds >= 120.0 &&
            high - kibAt(r.probes, 60.0) >= 2.0 * settings.threshold)
            flat = false;
        std::printf("round %zu: %.1f min, rss %ld KiB at 1 min, %ld KiB at the end (%ld..%ld after the first "
                    "minute), slope %s KiB/min; %s\n",
                    i + 1, r.seconds / 60.0, kibAt(r.probes, 60.0),
                    r.probes.empty() ? -1 : r.probes.back().kib, low, high,
                    std::isnan(slope) ? "-" : std::to_string(slope).c_str(), r.ending.c_str());
    }
    if (!failures.empty())
        std::fprintf(stderr, "%s\n", failures.c_str());
    std::printf("soak: %s (%s, %zu rounds, memory %s, threshold %.0f KiB/min)\n",
                failed || !flat ? "FAILED" : "ok", settings.program.c_str(), rounds.size(),
                flat ? "flat" : "GROWING", settings.threshold);
    return failed || !flat ? 1 : 0;
}
