// One measured run of one program, for bench/vergleich.sh. It starts the program with a fresh
// copy of Daten/ (through the test kit's GameProcess), times how long the first frame takes,
// optionally plays it into the phase to be measured, then measures for a span and prints one
// line:
//
//   cpu_per_wall=<CPU s per wall s> first_frame_s=<s from exec to content> peak_rss_kib=<KiB>
//
//   Messung <Program> [--title T] [--seconds S] [--click X,Y]... [--key NAME]... [--pause S]...
//           [--wait S] [--data PATH=FILE]... [-- <arguments for the program>]
//
// --click, --key and --pause are done in the order given, right after the first frame (a pause
// waits out a game's own timer, e.g. a greeting before the buttons appear); --wait lets the
// program settle before the measuring span begins. Needs DISPLAY (vergleich.sh starts Xvfb).
// --data PATH=FILE puts a copy of FILE at PATH in the run's copy of Daten/ before the start
// (e.g. a level of the brick game).
#include "GameProcess.hpp"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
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
    enum Kind { Click, Key, Pause } kind = Click;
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
};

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
            const std::size_t equals = value.find('=');
            if (equals == std::string::npos)
                return false;
            settings.dataFiles.push_back({value.substr(0, equals), value.substr(equals + 1)});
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

int measure(const Settings& settings) {
    GameProcess program(settings.program);
    GameProcess::Options options;
    options.arguments = settings.arguments;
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

    for (const Input& input : settings.inputs) {
        switch (input.kind) {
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

    const auto cpuBefore = program.cpuSeconds();
    const auto wallBefore = GameProcess::Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(settings.seconds));
    const auto cpuAfter = program.cpuSeconds();
    const auto wallAfter = GameProcess::Clock::now();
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

    std::printf("cpu_per_wall=%.4f first_frame_s=%.4f peak_rss_kib=%ld\n", (*cpuAfter - *cpuBefore) / wall,
                firstFrame, *peak);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    try {
        if (!parse(argc, argv, settings)) {
            std::fprintf(stderr, "usage: Messung <Program> [--title T] [--seconds S] [--click X,Y]... "
                                 "[--key NAME]... [--pause S]... [--wait S] [--data PATH=FILE]... "
                                 "[-- <program arguments>]\n");
            return 2;
        }
        return measure(settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Messung: %s\n", error.what());
        return 1;
    }
}
