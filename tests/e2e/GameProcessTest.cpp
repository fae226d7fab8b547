// Plays the click probe through GameProcess: the kit that every end-to-end test of the games
// relies on has to find the window, hit exact pixels, see the screen, read the files the
// program wrote, close it like a window manager and never leave a program behind.
#include "GameProcess.hpp"
#include "SpaeterBlick.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const std::string kTitle = "Klickprobe";
const std::string kClickFile = "Klickprobe.txt";
const std::string kClockFile = "Klickprobe-Uhr.txt";
constexpr auto kFirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto kReaction = 10000ms;    // a few frames, with lots of slack

// The probe's button, as the probe lays it out: frame corner, size and outline width.
constexpr int kLeft = 250, kTop = 250, kWidth = 300, kHeight = 100, kOutline = 8;

bool isBlack(sf::Color c) {
    return c.r < 10 && c.g < 10 && c.b < 10;
}
bool isWhite(sf::Color c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool isYellow(sf::Color c) {
    return c.r > 200 && c.g > 150 && c.b < 80;
}
// The outline is white at alpha 80 over black.
bool isOutline(sf::Color c) {
    return c.r > 50 && c.r < 110 && c.g > 50 && c.g < 110 && c.b > 50 && c.b < 110;
}

int countInButton(const sf::Image& shot, bool (*kind)(sf::Color)) {
    int count = 0;
    for (int y = kTop; y < kTop + kHeight; ++y)
        for (int x = kLeft; x < kLeft + kWidth; ++x)
            count += kind(shot.getPixel(x, y)) ? 1 : 0;
    return count;
}

bool showsIdleButton(const sf::Image& shot) {
    return isBlack(shot.getPixel(100, 100)) &&
           isOutline(shot.getPixel(kLeft - kOutline / 2, kTop + kHeight / 2)) &&
           isOutline(shot.getPixel(kLeft + kWidth / 2, kTop + kHeight + kOutline / 2)) &&
           countInButton(shot, isWhite) > 50 && countInButton(shot, isYellow) == 0;
}

// Gone, or a zombie nobody has collected yet: either way it no longer runs.
bool processEnded(pid_t pid) {
    if (kill(pid, 0) != 0)
        return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = content.rfind(')');
    return close != std::string::npos && content.compare(close, 3, ") Z") == 0;
}

// The probe's own clock reading, written on "u".
double probeSeconds(GameProcess& probe) {
    probe.removeDataFile(kClockFile);
    probe.pressKey("u");
    EXPECT_TRUE(GameProcess::waitUntil([&] { return probe.dataFileExists(kClockFile); }, kReaction))
        << probe.evidence();
    return std::stod(probe.readDataFile(kClockFile).value_or("-1"));
}

// The file a line of evidence() names, e.g. "the last screenshot: <path>".
std::string namedFile(const std::string& said, const std::string& what) {
    const std::string lead = what + ": ";
    const auto at = said.find(lead);
    if (at == std::string::npos)
        return {};
    const auto from = at + lead.size();
    return said.substr(from, said.find('\n', from) - from);
}

TEST(GameProcess, AFailureLeavesTheLastScreenshotAndTheLogBesideTheTestOutput) {
    namespace fs = std::filesystem;
    std::string picture, log;
    {
        GameProcess probe("KlickProbe");
        probe.start();
        probe.waitForWindow(kTitle, kFirstWindow);
        const std::optional<sf::Image> seen = probe.waitForScreen(showsIdleButton, kReaction);
        ASSERT_TRUE(seen);
        const std::string said = probe.evidence();
        picture = namedFile(said, "the last screenshot");
        log = namedFile(said, "the whole log");
        ASSERT_FALSE(picture.empty()) << said;
        ASSERT_FALSE(log.empty()) << said;
        EXPECT_EQ(fs::path(picture).filename(),
                  "GameProcess.AFailureLeavesTheLastScreenshotAndTheLogBesideTheTestOutput-KlickProbe.png");
        EXPECT_EQ(fs::path(picture).parent_path().filename(), "Temporary") << picture;
        EXPECT_EQ(fs::path(picture).parent_path().parent_path().filename(), "Testing") << picture;

        sf::Image saved;
        ASSERT_TRUE(saved.loadFromFile(picture));
        ASSERT_EQ(saved.getSize(), seen->getSize());
        int differing = 0;
        for (unsigned y = 0; y < saved.getSize().y; ++y)
            for (unsigned x = 0; x < saved.getSize().x; ++x)
                differing += saved.getPixel(x, y) != seen->getPixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "the saved picture is the last screenshot";
        std::ifstream copy(log, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), probe.log());
        probe.closeWindow();
        ASSERT_TRUE(probe.waitForExit(kReaction));
    }

    // A call that threw while the test went on: the probe is dropped as the exception passes,
    // before GoogleTest has counted the failure, and still leaves both files.
    fs::remove(picture);
    fs::remove(log);
    try {
        GameProcess probe("KlickProbe");
        probe.start();
        probe.waitForWindow(kTitle, kFirstWindow);
        ASSERT_TRUE(probe.waitForScreen(showsIdleButton, kReaction));
        probe.waitForWindow("Falscher Titel", 500ms);
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(picture.substr(0, picture.size() - 4)), std::string::npos)
            << "the message names where the evidence goes\n"
            << error.what();
    }
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_TRUE(fs::exists(log));
}

TEST(GameProcess, RefusesToLookOrClickThroughAnotherWindowOverTheGame) {
    GameProcess probe("KlickProbe");
    probe.start();
    probe.waitForWindow(kTitle, kFirstWindow);
    ASSERT_TRUE(probe.waitForScreen(showsIdleButton, kReaction));
    {
        // Centred on the display as every window here is, so it covers the probe.
        sf::RenderWindow cover(sf::VideoMode(400, 300), "Deckel", sf::Style::Close);
        cover.clear(sf::Color::Red);
        cover.display();
        ASSERT_TRUE(GameProcess::waitUntil(
            [&] {
                try {
                    probe.screenshot();
                    return false;
                } catch (const std::runtime_error& error) {
                    EXPECT_NE(std::string(error.what()).find("\"Deckel\""), std::string::npos)
                        << error.what();
                    return true;
                }
            },
            kReaction))
            << "a screenshot was taken through the cover";
        EXPECT_THROW(probe.click(kLeft + kWidth / 2, kTop + kHeight / 2), std::runtime_error);
    }
    EXPECT_TRUE(GameProcess::waitUntil(
        [&] {
            try {
                return showsIdleButton(probe.screenshot());
            } catch (const std::runtime_error&) {
                return false;
            }
        },
        kReaction))
        << "the probe is seen again once the cover is gone";
}

TEST(GameProcess, LooksAndClicksWhileOtherProgramsMakeAndDropWindows) {
    // Every program on the display makes and drops windows of its own all the time (a GL
    // context has one, unmapped): one may vanish while the test looks at the windows above
    // the probe's. That must not count as a failure of the screenshot or the click.
    GameProcess probe("KlickProbe");
    probe.start();
    probe.waitForWindow(kTitle, kFirstWindow);
    ASSERT_TRUE(probe.waitForScreen(showsIdleButton, kReaction));

    std::atomic<bool> churning{true};
    std::thread churn([&] {
        Display* other = XOpenDisplay(nullptr);
        if (other == nullptr)
            return;
        while (churning) {
            for (int i = 0; i < 20; ++i) {
                const Window window =
                    XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 10, 10, 0, 0, 0);
                XDestroyWindow(other, window);
            }
            XFlush(other);
        }
        XCloseDisplay(other);
    });
    int shots = 0;
    try {
        for (const auto until = GameProcess::Clock::now() + 2s; GameProcess::Clock::now() < until; ++shots)
            EXPECT_TRUE(showsIdleButton(probe.screenshot()));
        probe.moveMouse(10, 10);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << "after " << shots << " screenshots: " << error.what();
    }
    churning = false;
    churn.join();
}

} // namespace

TEST(GameProcess, PlaysTheProbeFromFirstFrameToCloseBox) {
    GameProcess probe("KlickProbe");
    ASSERT_FALSE(probe.dataFileExists(kClickFile));
    ASSERT_TRUE(probe.dataFileExists("Fonts/sansation.ttf")) << "the copy of Daten/ lacks the font";
    probe.start();
    probe.waitForWindow(kTitle, kFirstWindow);
    EXPECT_EQ(probe.windowSize(), std::make_pair(800u, 600u));

    ASSERT_TRUE(probe.waitForScreen(showsIdleButton, kReaction)) << "no button frame and white label seen\n"
                                                                 << probe.evidence();

    // Misses: far away, on the outline, and on the frame's first column and row, which the
    // card game's buttons do not count. One pixel further in is a hit, so a click that lands
    // a pixel off shows here.
    struct Miss {
        int x, y;
        const char* where;
    };
    for (const Miss& miss :
         {Miss{100, 100, "far away"}, Miss{kLeft - kOutline / 2, kTop + 50, "on the outline"},
          Miss{kLeft, kTop + 50, "first column"}, Miss{kLeft + 150, kTop, "first row"}}) {
        probe.click(miss.x, miss.y);
        // Events come in order: once the key's note is there, the click was handled too.
        probeSeconds(probe);
        EXPECT_FALSE(probe.dataFileExists(kClickFile)) << "a click " << miss.where << " counted";
    }

    probe.click(kLeft + 1, kTop + 1);
    ASSERT_TRUE(GameProcess::waitUntil([&] { return probe.dataFileExists(kClickFile); }, kReaction))
        << "the hit left no note\n"
        << probe.evidence();
    EXPECT_EQ(probe.readDataFile(kClickFile), std::optional<std::string>("geklickt\n"));
    EXPECT_FALSE(std::filesystem::exists(std::string(TEST_SOURCE_DIR) + "/Daten/" + kClickFile))
        << "the probe wrote into the checkout instead of the copy";
    EXPECT_TRUE(probe.waitForScreen([](const sf::Image& shot) { return countInButton(shot, isYellow) > 50; },
                                    kReaction))
        << "the label did not turn yellow";

    probe.closeWindow();
    auto status = probe.waitForExit(kReaction);
    ASSERT_TRUE(status) << "the close box did not end the probe\n" << probe.evidence();
    EXPECT_TRUE(status->success()) << status->describe() << "\n" << probe.evidence();
    EXPECT_FALSE(probe.running());
}

// What an earlier program under faked time left in /dev/shm when it was stopped by a signal:
// a semaphore and shared memory named after its process id. Made here for the next process
// ids the system will hand out (those not in use by anyone), and removed again at the end.
// Past the highest id the system starts again from the lowest it hands out, 300.
class StaleFakeTimeFiles {
public:
    explicit StaleFakeTimeFiles(int count) {
        const pid_t next = fork();
        if (next == 0)
            _exit(0);
        waitpid(next, nullptr, 0);
        long wrapsAt = 32768; // the first id never handed out
        std::ifstream("/proc/sys/kernel/pid_max") >> wrapsAt;
        for (long step = 1; step <= count; ++step) {
            const long id = next + step;
            const pid_t pid = static_cast<pid_t>(id < wrapsAt ? id : 300 + (id - wrapsAt));
            for (const char* kind : {"/dev/shm/faketime_shm_", "/dev/shm/sem.faketime_sem_"}) {
                const std::string name = kind + std::to_string(pid);
                const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                if (fd >= 0) {
                    ::close(fd);
                    m_made.push_back(name);
                }
            }
        }
    }
    ~StaleFakeTimeFiles() {
        for (const std::string& name : m_made)
            ::unlink(name.c_str());
    }
    bool covers(pid_t pid) const {
        return std::find(m_made.begin(), m_made.end(), "/dev/shm/faketime_shm_" + std::to_string(pid)) !=
               m_made.end();
    }

private:
    std::vector<std::string> m_made;
};

TEST(GameProcess, FakedTimeRunsFasterAndEverythingEndsWithTheTest) {
    constexpr double kFactor = 10.0;
    constexpr auto kWallSpan = 1500ms; // how long the test waits between two readings
    // Leftovers of earlier runs for the process id the probe will get must not keep it from
    // starting with its clocks sped up. Other tests side by side take ids too, so the probe's may
    // lie past the leftovers made for it; then it is started again over new ones.
    constexpr int kTries = 5;
    pid_t program = -1;
    std::string tempDir;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const StaleFakeTimeFiles stale(3000);
        GameProcess probe("KlickProbe");
        tempDir = probe.tempDir();
        GameProcess::Options options;
        options.timeFactor = kFactor;
        probe.start(options);
        probe.waitForWindow(kTitle, kFirstWindow);
        program = probe.programPid();
        ASSERT_GT(program, 0);
        if (!stale.covers(program)) {
            ASSERT_LT(attempt, kTries)
                << "in " << kTries << " starts no leftovers lay for the probe's process";
            continue;
        }

        const double first = probeSeconds(probe);
        const auto wallStart = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kWallSpan);
        const double second = probeSeconds(probe);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // The second reading's key press falls inside the wall span measured around it.
        const double span = second - first;
        EXPECT_GT(span, kFactor * 0.6 * std::chrono::duration<double>(kWallSpan).count())
            << "probe clock: " << first << " s, then " << second << " s; wall: " << wall << " s";
        EXPECT_LT(span, kFactor * 1.4 * wall) << "probe clock: " << first << " s, then " << second << " s";
        EXPECT_TRUE(probe.running());
        break;
    }
    EXPECT_TRUE(processEnded(program));
    EXPECT_FALSE(std::filesystem::exists(tempDir));
}

// Libraries may still look at files while a program ends (the leak check of the sanitizer
// build does, to name the libraries of what it found), after faked time's own library has
// been unloaded. Under faked time the probe must end as well as it does without.
TEST(GameProcess, UnderFakedTimeAProgramMayLookAtFilesWhileItEnds) {
    for (const double factor : {1.0, 40.0}) {
        GameProcess probe("AbschiedsProbe");
        GameProcess::Options options;
        options.timeFactor = factor;
        probe.start(options);
        const std::optional<GameProcess::ExitStatus> status = probe.waitForExit(kReaction);
        ASSERT_TRUE(status) << "time x" << factor << ": the probe did not end\n" << probe.evidence();
        EXPECT_TRUE(status->success()) << "time x" << factor << ": " << status->describe() << "\n"
                                       << probe.evidence();
        EXPECT_NE(probe.log().find(kLookedAtTheEnd), std::string::npos)
            << "time x" << factor << ": the library did not look at the end\n"
            << probe.evidence();
    }
}

TEST(GameProcess, EndsAProgramThatIgnoresCloseBoxAndSigterm) {
    pid_t pid = -1;
    std::string tempDir;
    auto leaving = std::chrono::steady_clock::now();
    {
        GameProcess probe("KlickProbe");
        tempDir = probe.tempDir();
        GameProcess::Options options;
        options.arguments = {"--stur"};
        probe.start(options);
        probe.waitForWindow(kTitle, kFirstWindow);
        pid = probe.programPid();
        probe.closeWindow();
        EXPECT_FALSE(probe.waitForExit(1000ms)) << "the stubborn probe ended on the close box";
        ASSERT_TRUE(probe.running());
        leaving = std::chrono::steady_clock::now();
    }
    // SIGTERM is ignored, so only the SIGKILL after the grace period ends it.
    EXPECT_LT(std::chrono::steady_clock::now() - leaving, 10s);
    EXPECT_TRUE(processEnded(pid));
    EXPECT_FALSE(std::filesystem::exists(tempDir));
}

TEST(GameProcess, StopReportsTheSignalThatEndedTheProgram) {
    GameProcess probe("KlickProbe");
    GameProcess::Options options;
    options.arguments = {"--stur"};
    probe.start(options);
    probe.waitForWindow(kTitle, kFirstWindow);
    const GameProcess::ExitStatus status = probe.stop(300ms);
    EXPECT_FALSE(status.exited);
    EXPECT_EQ(status.signal, SIGKILL) << status.describe();
    EXPECT_FALSE(probe.running());
}

TEST(GameProcess, SaysClearlyWhatItCannotFind) {
    GameProcess missing("GibtEsNicht");
    EXPECT_THROW(missing.start(), std::runtime_error);

    GameProcess probe("KlickProbe");
    probe.start();
    try {
        probe.waitForWindow("Falscher Titel", 1500ms);
        ADD_FAILURE() << "a window with a title nobody uses was found";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Falscher Titel"), std::string::npos) << error.what();
    }
}
