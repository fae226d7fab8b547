#pragma once

#include <SFML/Graphics/Image.hpp>

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Plays a real program in a real window on the test display, as a player would.
//
// Construction makes a fresh temporary folder <tmp> with a copy of the checkout's Daten/ at
// <tmp>/Daten and an empty working directory <tmp>/build/bin, so a program that looks for
// "../../Daten/<Name>/" reads and writes only the copy. A test may put, change or remove files
// in dataDir() before start(). The program is started from TEST_BIN_DIR by name.
//
// Input goes through xdotool to the window found by waitForWindow(); coordinates are pixels
// inside the window. The display has no window manager, so the pointer is moved into the
// window before keys are pressed (focus follows the pointer) and the window gets the input
// focus as well.
//
// Every waiting call has a timeout and polls briefly. Calls that cannot go on (no window, the
// program died, xdotool missing) throw std::runtime_error with a message that includes the
// end of the program's log; GoogleTest reports it as a failure of the test.
//
// A failed test explains itself: evidence() keeps the last screenshot as a PNG and the whole
// log beside CTest's own output (<build>/Testing/Temporary) and says where, and the
// destructor does the same for a test that failed without asking for it.
//
// The destructor stops the program it started (and only that: its own process group) with
// SIGTERM, then SIGKILL after a short wait, reaps it and removes the temporary folder.
class GameProcess {
public:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::milliseconds;

    struct Options {
        // Run with libfaketime preloaded (FAKETIME="+0 xN"): the program's clocks and
        // sleeps go N times as fast; the times of its files stay real. 1 runs it as it is.
        double timeFactor = 1.0;
        // Added to (or replacing) the test's own environment. ALSOFT_DRIVERS=null and
        // LP_NUM_THREADS=0 are set unless given here.
        std::vector<std::pair<std::string, std::string>> environment;
        // Command-line arguments after the program name (the games take none).
        std::vector<std::string> arguments;
    };

    // How the program ended: exited with a status, or was ended by a signal.
    struct ExitStatus {
        bool exited = false; // true: code is valid; false: signal is valid
        int code = 0;
        int signal = 0;
        bool success() const { return exited && code == 0; }
        std::string describe() const;
    };

    // program: the executable's name in TEST_BIN_DIR, e.g. "Kartenwirt".
    explicit GameProcess(std::string program);
    ~GameProcess();

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The program as it was named at construction.
    const std::string& program() const { return m_program; }

    // Folders of this run: <tmp>, <tmp>/Daten and <tmp>/build/bin.
    const std::string& tempDir() const { return m_tempDir; }
    std::string dataDir() const;
    std::string workingDir() const;

    // Starts the program (once per object). Throws if it cannot be started.
    void start(const Options& options);
    void start() { start(Options{}); }

    // The process id that was started, and the same while it runs (-1 before and after).
    pid_t pid() const { return m_pid; }
    pid_t programPid() const;

    // Debian's libfaketime, which the faster runs and the standing clocks of pictures preload.
    static std::string fakeTimeLibrary();
    // When exec happened, for measuring how long the first frame takes.
    Clock::time_point startedAt() const { return m_startedAt; }

    // True while the started process has not ended.
    bool running();

    // Waits until a window with exactly this title is viewable and returns its X window id.
    // Throws when the timeout passes or the program ends first.
    unsigned long waitForWindow(const std::string& title, Milliseconds timeout = Milliseconds(30000));
    unsigned long window() const { return m_window; }
    // The window's size in pixels (needs waitForWindow first).
    std::pair<unsigned, unsigned> windowSize() const;

    // Pointer and keyboard, window-relative pixels. button: 1 left, 2 middle, 3 right.
    void moveMouse(int x, int y);
    void click(int x, int y, int button = 1);
    void mouseDown(int x, int y, int button = 1);
    void mouseUp(int x, int y, int button = 1);
    // xdotool key names: "Escape", "Delete", "Return", "space", "a", "F1", ...
    void pressKey(const std::string& key);
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);

    // Moves the window's frame corner to (x, y) on the screen, as a player drags its title bar:
    // where a window manager runs, it is asked and decides.
    void moveWindow(int x, int y);

    // Closes the test's own connection to the display, for a test that is about to end the
    // display under the program: Xlib would end the test with it. Input, screenshots and
    // window lookups are over for this object then.
    void letGoOfDisplay();

    // Asks the window to close, as a window manager's close box does (WM_DELETE_WINDOW).
    void closeWindow();

    // The window's current content.
    sf::Image screenshot();

    // Polls predicate every poll until it holds (true) or timeout passes (false).
    static bool waitUntil(const std::function<bool()>& predicate, Milliseconds timeout,
                          Milliseconds poll = Milliseconds(20));
    // Polls screenshots until one satisfies the predicate; returns that one, or nothing.
    std::optional<sf::Image> waitForScreen(const std::function<bool(const sf::Image&)>& predicate,
                                           Milliseconds timeout = Milliseconds(10000),
                                           Milliseconds poll = Milliseconds(20));

    // Waits for the program to end on its own; nothing if it is still running after timeout.
    std::optional<ExitStatus> waitForExit(Milliseconds timeout = Milliseconds(10000));
    // Ends the program now (SIGTERM, then SIGKILL after grace) and returns how it ended.
    ExitStatus stop(Milliseconds grace = Milliseconds(2000));

    // Files in the copy of Daten/, path relative to dataDir(); nothing if it cannot be read.
    std::optional<std::string> readDataFile(const std::string& relativePath) const;
    bool dataFileExists(const std::string& relativePath) const;
    // Writes (replaces) a file in the copy of Daten/, e.g. a garbled save file before start().
    void writeDataFile(const std::string& relativePath, const std::string& content) const;
    void removeDataFile(const std::string& relativePath) const;

    // Everything the program wrote to stdout and stderr so far.
    std::string log() const;
    // For failure messages: saves the last screenshot taken (if any) and the log as files
    // named after the running test, and returns their paths and the end of the log.
    std::string evidence();

    // Measurements of the program's own process (programPid()), from /proc; for benchmarks.
    // CPU seconds used so far (user + system), and peak resident memory (VmHWM) in KiB.
    // Nothing once the process is gone.
    std::optional<double> cpuSeconds() const;
    std::optional<long> peakResidentKiB() const;

private:
    void xdotool(const std::vector<std::string>& arguments);
    [[noreturn]] void fail(const std::string& message) const;
    void requireWindow() const;
    void requireNothingOver();
    void* display();
    bool collect(bool block);
    void reap(int status);
    void removeFakeTimeLeftovers() const;
    std::string logTail() const;

    std::string m_program;
    std::string m_tempDir;
    std::string m_logPath;
    pid_t m_pid = -1;
    Clock::time_point m_startedAt{};
    std::filesystem::file_time_type m_startedOnDisk{}; // the start, as file times count
    std::optional<ExitStatus> m_exit;
    unsigned long m_window = 0;
    std::vector<unsigned long> m_windowsBefore; // other programs' windows, never ours
    std::optional<sf::Image> m_lastShot;        // what the test saw last, kept for a failure
    bool m_evidenceSaved = false;               // evidence() ran since m_lastShot was taken
    void* m_display = nullptr;                  // Display*, kept out of this header so tests need no Xlib
};
