// One measured run of one program, for bench/vergleich.sh. It starts the program with a fresh
// copy of Daten/ (through the test kit's GameProcess), times how long the first frame takes,
// optionally plays it into the phase to be measured, then measures for a span and prints one
// line:
//
//   cpu_per_wall=<CPU s per wall s> first_frame_s=<s from exec to content> peak_rss_kib=<KiB>
//
// and with --frames also, from the frames the X server got during the span (ShownFrames):
//
//   fps=<frames per s> median_ms=<middle interval> p95_ms=<95th percentile interval>
//
//   Messung <Program> [--title T] [--seconds S] [--click X,Y]... [--key NAME]... [--pause S]...
//           [--away] [--wait S] [--data PATH=FILE]... [--frames] [--intervals FILE] [--perf FILE]
//           [--env NAME=VALUE]... [-- <arguments for the program>]
//
// --click, --key and --pause are done in the order given, right after the first frame (a pause
// waits out a game's own timer, e.g. a greeting before the buttons appear; --away opens a small
// window of its own at the display's corner and gives it the keyboard focus, as a player turning
// to another program does, and keeps it there to the end); --wait lets the
// program settle before the measuring span begins. Needs DISPLAY (vergleich.sh starts Xvfb).
// --data PATH=FILE puts a copy of FILE at PATH in the run's copy of Daten/ before the start
// (e.g. a level of the brick game). --intervals FILE (implies --frames) writes every frame
// interval of the span in ms, one a line; --perf FILE records the program with Debian's perf
// (call graphs) over the span into FILE, for `perf report -i FILE`. --env NAME=VALUE adds to
// the program's environment (e.g. LD_PRELOAD of bench's Zeichenzeit).
#include "ChatWindow.hpp"
#include "GameProcess.hpp"
#include "ShownFrames.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr double kDefaultSeconds = 10.0;     // length of the measuring span
constexpr auto kFirstWindow = 60000ms;       // generous: a cold start on a loaded machine
constexpr auto kFirstContent = 60000ms;      // from the window to its first drawn frame
constexpr auto kScreenPoll = 2ms;            // screenshots are polled this often for the first frame
constexpr auto kBetweenInputs = 100ms;       // lets a frame pass between two clicks or keys
constexpr unsigned char kBlackThreshold = 8; // a channel above this is drawn content

struct Input {
    enum Kind { Click, Key, Pause, Away } kind = Click;
    int x = 0, y = 0;
    std::string key;
    double seconds = 0.0;
};

struct Settings {
    std::string program;
    std::string title;
    double seconds = kDefaultSeconds;
    double wait = 0.0;
    std::vector<Input> inputs;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> dataFiles; // path in Daten/, file to copy there
    bool frames = false;                                        // count the frames the X server gets
    std::string intervalsFile; // where every frame interval goes, if anywhere
    std::string perfFile;      // where perf's record of the span goes, if anywhere
    std::vector<std::pair<std::string, std::string>> environment;
};

// NAME=VALUE split at the first '=', added to pairs; false without an '='.
bool addPair(const std::string& text, std::vector<std::pair<std::string, std::string>>& pairs) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    pairs.push_back({text.substr(0, equals), text.substr(equals + 1)});
    return true;
}

bool parse(int argc, char** argv, Settings& settings) {
    if (argc < 2)
        return false;
    settings.program = argv[1];
    settings.title = settings.program;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--") {
            settings.arguments.assign(argv + i + 1, argv + argc);
            return true;
        }
        if (option == "--frames") {
            settings.frames = true;
            continue;
        }
        if (option == "--away") {
            Input away;
            away.kind = Input::Away;
            settings.inputs.push_back(away);
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (option == "--title") {
            settings.title = value;
        } else if (option == "--seconds") {
            settings.seconds = std::stod(value);
        } else if (option == "--wait") {
            settings.wait = std::stod(value);
        } else if (option == "--click") {
            Input click;
            click.kind = Input::Click;
            if (std::sscanf(value.c_str(), "%d,%d", &click.x, &click.y) != 2)
                return false;
            settings.inputs.push_back(click);
        } else if (option == "--key") {
            Input key;
            key.kind = Input::Key;
            key.key = value;
            settings.inputs.push_back(key);
        } else if (option == "--data") {
            if (!addPair(value, settings.dataFiles))
                return false;
        } else if (option == "--intervals") {
            settings.frames = true;
            settings.intervalsFile = value;
        } else if (option == "--env") {
            if (!addPair(value, settings.environment))
                return false;
        } else if (option == "--perf") {
            settings.perfFile = value;
        } else if (option == "--pause") {
            Input pause;
            pause.kind = Input::Pause;
            pause.seconds = std::stod(value);
            settings.inputs.push_back(pause);
        } else {
            return false;
        }
    }
    return true;
}

bool showsContent(const sf::Image& shot) {
    const sf::Uint8* pixel = shot.getPixelsPtr();
    const std::size_t count = static_cast<std::size_t>(shot.getSize().x) * shot.getSize().y;
    for (std::size_t i = 0; i < count; ++i, pixel += 4)
        if (pixel[0] > kBlackThreshold || pixel[1] > kBlackThreshold || pixel[2] > kBlackThreshold)
            return true;
    return false;
}

// perf record with call graphs of the running program, until stopPerf().
pid_t startPerf(const std::string& file, pid_t program) {
    const std::string pid = std::to_string(program);
    std::vector<std::string> words = {"perf", "record", "-q", "-g", "-F", "997", "-o", file, "-p", pid};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t perf = -1;
    if (posix_spawnp(&perf, "perf", nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start perf (Debian's linux-perf)");
    return perf;
}

// perf writes its record when interrupted, as after Ctrl+C.
void stopPerf(pid_t perf) {
    kill(perf, SIGINT);
    int status = 0;
    waitpid(perf, &status, 0);
}

int measure(const Settings& settings) {
    GameProcess program(settings.program);
    GameProcess::Options options;
    options.arguments = settings.arguments;
    options.environment = settings.environment;
    for (const auto& [inData, source] : settings.dataFiles) {
        std::ifstream in(source, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + source);
        std::ostringstream content;
        content << in.rdbuf();
        program.writeDataFile(inData, content.str());
    }
    program.start(options);
    program.waitForWindow(settings.title, kFirstWindow);
    if (!program.waitForScreen(showsContent, kFirstContent, kScreenPoll)) {
        std::fprintf(stderr, "Messung: %s drew nothing but black\n", settings.program.c_str());
        return 1;
    }
    const double firstFrame =
        std::chrono::duration<double>(GameProcess::Clock::now() - program.startedAt()).count();

    std::optional<ChatWindow> away;
    for (const Input& input : settings.inputs) {
        switch (input.kind) {
        case Input::Away:
            away.emplace();
            if (!away->open() || std::system(("xdotool windowfocus --sync " + away->id()).c_str()) != 0)
                throw std::runtime_error("cannot give another window the focus");
            break;
        case Input::Click:
            program.click(input.x, input.y);
            break;
        case Input::Key:
            program.pressKey(input.key);
            break;
        case Input::Pause:
            std::this_thread::sleep_for(std::chrono::duration<double>(input.seconds));
            break;
        }
        std::this_thread::sleep_for(kBetweenInputs);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settings.wait));

    std::optional<ShownFrames> frames;
    if (settings.frames)
        frames.emplace(program.window());
    const pid_t perf = settings.perfFile.empty() ? -1 : startPerf(settings.perfFile, program.programPid());

    const auto cpuBefore = program.cpuSeconds();
    const auto wallBefore = GameProcess::Clock::now();
    const std::chrono::duration<double> span(settings.seconds);
    if (frames)
        frames->record(span);
    else
        std::this_thread::sleep_for(span);
    const auto cpuAfter = program.cpuSeconds();
    const auto wallAfter = GameProcess::Clock::now();
    if (perf > 0)
        stopPerf(perf);
    const auto peak = program.peakResidentKiB();
    if (!cpuBefore || !cpuAfter || !peak) {
        std::fprintf(stderr, "Messung: %s ended during the measurement\n%s", settings.program.c_str(),
                     program.log().c_str());
        return 1;
    }
    const double wall = std::chrono::duration<double>(wallAfter - wallBefore).count();

    program.closeWindow();
    if (!program.waitForExit(5000ms))
        program.stop();

    std::printf("cpu_per_wall=%.4f first_frame_s=%.4f peak_rss_kib=%ld", (*cpuAfter - *cpuBefore) / wall,
                firstFrame, *peak);
    if (frames) {
        const ShownFrames::Figures figures = frames->figures();
        std::printf(" fps=%.2f median_ms=%.3f p95_ms=%.3f", figures.framesPerSecond, figures.medianMs,
                    figures.percentile95Ms);
        if (!settings.intervalsFile.empty())
            frames->writeIntervals(settings.intervalsFile);
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    try {
        if (!parse(argc, argv, settings)) {
            std::fprintf(stderr, "usage: Messung <Program> [--title T] [--seconds S] [--click X,Y]... "
                                 "[--key NAME]... [--pause S]... [--away] [--wait S] [--data PATH=FILE]... "
                                 "[--frames] [--intervals FILE] [--perf FILE] [--env NAME=VALUE]... "
                                 "[-- <program arguments>]\n");
            return 2;
        }
        return measure(settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Messung: %s\n", error.what());
        return 1;
    }
}
