#include "GameProcess.hpp"

#include "ShownFrames.hpp"

// Before Xlib, whose macros (None, Bool, ...) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// How often the waiting calls look again, and how much of the log a failure message quotes.
constexpr GameProcess::Milliseconds kPoll(10);
// How long a window found is given to show its first frames before it counts as placed.
constexpr GameProcess::Milliseconds FirstFramesAtMost(5000);
constexpr std::size_t kLogTailInMessages = 4000;

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

// Xlib reports errors (a window that vanished while we looked at it) through one global
// handler. While a guard lives, errors are counted instead of ending the test program; the
// handler that was there before comes back afterwards.
int g_xErrors = 0;
int countXError(Display*, XErrorEvent*) {
    ++g_xErrors;
    return 0;
}

class XErrorGuard {
public:
    explicit XErrorGuard(Display* display) : m_display(display) {
        XSync(m_display, False);
        m_outerErrors = g_xErrors;
        g_xErrors = 0;
        m_previous = XSetErrorHandler(countXError);
    }
    // Errors counted here stay here: a guard inside another (looking at other programs'
    // windows, which may vanish meanwhile) does not fail the outer one.
    ~XErrorGuard() {
        XSync(m_display, False);
        g_xErrors = m_outerErrors;
        XSetErrorHandler(m_previous);
    }
    XErrorGuard(const XErrorGuard&) = delete;
    XErrorGuard& operator=(const XErrorGuard&) = delete;

    bool failed() {
        XSync(m_display, False);
        return g_xErrors != 0;
    }

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*) = nullptr;
    int m_outerErrors = 0;
};

// Where a failed test leaves its screenshot and log, and under which name: the test's full
// name (parameterised names carry slashes) and the program's.
std::string evidenceStem(const std::string& program) {
    std::string name = "ohne-test";
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info())
        name = std::string(test->test_suite_name()) + "." + test->name();
    name += "-" + fs::path(program).filename().string(); // a launcher is started by its path
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == ' '; }, '_');
    std::error_code ignored;
    fs::create_directories(TEST_EVIDENCE_DIR, ignored);
    return std::string(TEST_EVIDENCE_DIR) + "/" + name;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The window's title as the program set it: the UTF-8 _NET_WM_NAME if there is one, else WM_NAME.
std::string windowTitle(Display* display, Window window) {
    Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &items,
                           &remaining, &data) == Success &&
        data != nullptr) {
        std::string title(reinterpret_cast<const char*>(data), items);
        XFree(data);
        if (type == utf8)
            return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        std::string title(name);
        XFree(name);
        return title;
    }
    return {};
}

// The process id a window says it belongs to (_NET_WM_PID), or -1.
long windowPid(Display* display, Window window) {
    Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &remaining, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && items == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

void collectWindows(Display* display, Window parent, std::vector<Window>& out) {
    Window root = 0, ignored = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &ignored, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        out.push_back(children[i]);
        collectWindows(display, children[i], out);
    }
    if (children != nullptr)
        XFree(children);
}

// A viewable top-level window stacked above ours that covers part of it, described for a
// failure message; empty when none does. The display has no window manager, so top-level
// windows are the root's children, listed bottom to top, and each one's position is its own.
// Where a window's top-left corner stands on the screen; nothing if it has gone.
std::optional<std::pair<int, int>> rootPosition(Display* display, Window window) {
    Window child = 0;
    int x = 0, y = 0;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return std::make_pair(x, y);
}

std::string windowOver(Display* display, Window ours) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return {};
    std::string found;
    XWindowAttributes mine;
    bool above = false;
    if (XGetWindowAttributes(display, ours, &mine)) {
        for (unsigned i = 0; i < count && found.empty(); ++i) {
            if (children[i] == ours) {
                above = true;
                continue;
            }
            XWindowAttributes other;
            if (!above || !XGetWindowAttributes(display, children[i], &other) ||
                other.map_state != IsViewable)
                continue;
            const bool apart = other.x >= mine.x + mine.width || other.x + other.width <= mine.x ||
                               other.y >= mine.y + mine.height || other.y + other.height <= mine.y;
            if (apart)
                continue;
            found = "\"" + windowTitle(display, children[i]) + "\" (process " +
                    std::to_string(windowPid(display, children[i])) + ", " + std::to_string(other.width) +
                    " x " + std::to_string(other.height) + " at " + std::to_string(other.x) + ", " +
                    std::to_string(other.y) + ")";
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

unsigned shiftOf(unsigned long mask) {
    unsigned shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

sf::Uint8 channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    unsigned long value = (pixel & mask) >> shiftOf(mask);
    unsigned long maximum = mask >> shiftOf(mask);
    return static_cast<sf::Uint8>(value * 255 / maximum);
}

// One /proc/<pid>/stat field after the command name (which may hold spaces and parentheses):
// field 3 is the state, 4 the parent, 14 utime, 15 stime.
std::optional<std::string> statField(pid_t pid, int field) {
    std::string stat = readWholeFile("/proc/" + std::to_string(pid) + "/stat");
    auto close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream rest(stat.substr(close + 1));
    std::string value;
    for (int i = 3; i <= field; ++i)
        if (!(rest >> value))
            return std::nullopt;
    return value;
}

} // namespace

std::string GameProcess::ExitStatus::describe() const {
    if (exited)
        return "exit status " + std::to_string(code);
    return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

GameProcess::GameProcess(std::string program) : m_program(std::move(program)) {
    std::string pattern = (fs::temp_directory_path() / "spielprobe-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    m_tempDir = pattern;
    m_logPath = m_tempDir + "/programm.log";

    std::error_code error;
    fs::path source = fs::path(TEST_SOURCE_DIR) / "Daten";
    if (fs::is_directory(source))
        fs::copy(source, dataDir(), fs::copy_options::recursive, error);
    else
        fs::create_directories(dataDir(), error);
    if (error)
        throw std::runtime_error("cannot copy " + source.string() + " to " + dataDir() + ": " +
                                 error.message());
    fs::create_directories(workingDir(), error);
    if (error)
        throw std::runtime_error("cannot make " + workingDir() + ": " + error.message());
}

GameProcess::~GameProcess() {
    if (m_pid > 0 && !m_exit)
        stop();
    // A failure the test did not explain with evidence() still leaves its traces. A call that
    // threw may be unwinding a test's locals before GoogleTest has counted the failure.
    const bool failing = testing::Test::HasFailure() || std::uncaught_exceptions() > 0;
    if (m_pid > 0 && failing && !m_evidenceSaved)
        std::cout << evidence() << std::endl;
    if (m_display != nullptr)
        XCloseDisplay(asDisplay(m_display));
    std::error_code ignored;
    fs::remove_all(m_tempDir, ignored);
}

std::string GameProcess::dataDir() const {
    return m_tempDir + "/Daten";
}

std::string GameProcess::workingDir() const {
    return m_tempDir + "/build/bin";
}

void GameProcess::start(const Options& options) {
    if (m_pid > 0)
        throw std::logic_error("GameProcess::start: " + m_program + " was already started");

    std::string executable =
        m_program.find('/') == std::string::npos ? std::string(TEST_BIN_DIR) + "/" + m_program : m_program;
    if (access(executable.c_str(), X_OK) != 0)
        throw std::runtime_error("no program to start at " + executable);

    std::vector<std::string> arguments;
    arguments.push_back(executable);
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());

    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text(*entry);
        auto equals = text.find('=');
        if (equals != std::string::npos)
            environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    environment["ALSOFT_DRIVERS"] = "null";
    environment["LP_NUM_THREADS"] = "0";
    if (options.timeFactor != 1.0) {
        // libfaketime preloaded into the program itself, not through the faketime command:
        // that one makes a named semaphore for its child, leaves it behind in /dev/shm when it
        // is stopped by a signal, and then cannot start again once it is given the same process
        // id. The library alone starts beside such leftovers.
        if (access(fakeTimeLibrary().c_str(), R_OK) != 0)
            throw std::runtime_error("no " + fakeTimeLibrary() +
                                     " (Debian's libfaketime) to speed up the clocks");
        std::ostringstream rate;
        rate << "+0 x" << options.timeFactor;
        environment["FAKETIME"] = rate.str();
        std::string& preload = environment["LD_PRELOAD"];
        preload = fakeTimeLibrary() + (preload.empty() ? "" : ":" + preload);
        // A program built with AddressSanitizer would refuse to start because its runtime is
        // no longer the first library.
        std::string& asan = environment["ASAN_OPTIONS"];
        asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
    }
    // Files keep their real times wherever libfaketime is preloaded (here, or by a test's own
    // environment, as for the pictures' standing clocks). It locks a semaphore around every
    // stat() it fakes, and its destructor closes that semaphore while the other libraries are
    // still to be unloaded: a stat() after it (the sanitizers' leak check names libraries by
    // their files) uses memory that is gone or taken by something else, and the program
    // crashes at its very end. The clocks and sleeps stay as faked.
    environment["NO_FAKE_STAT"] = "1";
    for (const auto& [name, value] : options.environment)
        environment[name] = value;

    std::vector<std::string> environmentLines;
    for (const auto& [name, value] : environment)
        environmentLines.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (auto& line : environmentLines)
        envp.push_back(line.data());
    envp.push_back(nullptr);

    // Windows already on the display belong to others, even if they carry the same title (a
    // program of an earlier test that is still going away).
    if (Display* display = XOpenDisplay(nullptr)) {
        m_display = display;
        // The program must not inherit the test's connection to the display.
        fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
        XErrorGuard guard(display);
        std::vector<Window> windows;
        collectWindows(display, DefaultRootWindow(display), windows);
        m_windowsBefore.assign(windows.begin(), windows.end());
    }

    std::string workingDirectory = workingDir();
    std::string logPath = m_logPath;
    m_startedAt = Clock::now();
    m_startedOnDisk = fs::file_time_type::clock::now();
    // Whatever the program starts is handed to us instead of to init should the program go
    // first, so stop() can wait for all of its group and reap it.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
    if (child == 0) {
        // Own process group: stopping the program also stops whatever it started.
        setpgid(0, 0);
        int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        int nothing = open("/dev/null", O_RDONLY);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        if (nothing >= 0)
            dup2(nothing, STDIN_FILENO);
        if (chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        // Started as a desktop starts it, whatever this test was started with: a test runner
        // in the background of a script ignores SIGINT, one under nohup SIGHUP, and a program
        // keeps an ignore it inherits.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGCHLD})
            sigaction(signal, &standard, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execvpe(argv[0], argv.data(), envp.data());
        // Only what is safe between fork and exec: the name and a fixed text.
        const char message[] = ": cannot be started (GameProcess)\n";
        ssize_t written = write(STDERR_FILENO, argv[0], std::strlen(argv[0]));
        written = write(STDERR_FILENO, message, sizeof message - 1);
        (void)written;
        _exit(127);
    }
    setpgid(child, child);
    m_pid = child;
}

pid_t GameProcess::programPid() const {
    return m_pid > 0 && !m_exit ? m_pid : -1;
}

std::string GameProcess::fakeTimeLibrary() {
    return "/usr/lib/" TEST_LIBRARY_ARCHITECTURE "/faketime/libfaketime.so.1";
}

void GameProcess::reap(int status) {
    ExitStatus result;
    if (WIFEXITED(status)) {
        result.exited = true;
        result.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    m_exit = result;
    m_window = 0;
}

void GameProcess::removeFakeTimeLeftovers() const {
    // libfaketime keeps a semaphore and shared memory named after the process in /dev/shm
    // and removes them only when the process exits by itself. One stopped by a signal leaves
    // them; they would pile up there run after run (and the faketime command cannot start
    // beside a pair of its own process id). Only files of this run's process id, made since it
    // started, are removed.
    for (const std::string name : {"faketime_shm_", "sem.faketime_sem_"}) {
        const fs::path left = "/dev/shm/" + name + std::to_string(m_pid);
        std::error_code error;
        const auto written = fs::last_write_time(left, error);
        if (!error && written >= m_startedOnDisk)
            fs::remove(left, error);
    }
}

bool GameProcess::collect(bool block) {
    // Look without reaping first: until the leader is reaped its id, and so its process
    // group, cannot go to another process, so whatever is left of the group is still ours
    // (a helper the program started that would not end) and is ended with it.
    siginfo_t info{};
    int flags = WEXITED | WNOWAIT | (block ? 0 : WNOHANG);
    while (waitid(P_PID, static_cast<id_t>(m_pid), &info, flags) != 0) {
        if (errno != EINTR)
            return false;
    }
    if (info.si_pid != m_pid)
        return false;
    kill(-m_pid, SIGKILL);
    // Still before the reaping, while no other process can have this id.
    removeFakeTimeLeftovers();
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    reap(status);
    return true;
}

bool GameProcess::running() {
    if (m_pid <= 0 || m_exit)
        return false;
    return !collect(false);
}

std::optional<GameProcess::ExitStatus> GameProcess::waitForExit(Milliseconds timeout) {
    if (m_pid <= 0)
        throw std::logic_error("GameProcess::waitForExit: " + m_program + " was not started");
    waitUntil([this] { return !running(); }, timeout, kPoll);
    return m_exit;
}

GameProcess::ExitStatus GameProcess::stop(Milliseconds grace) {
    if (m_pid <= 0)
        throw std::logic_error("GameProcess::stop: " + m_program + " was not started");
    if (m_exit)
        return *m_exit;
    const auto deadline = Clock::now() + grace;
    kill(-m_pid, SIGTERM);
    kill(m_pid, SIGTERM);
    if (!waitUntil([this] { return !running(); }, grace, kPoll)) {
        kill(-m_pid, SIGKILL);
        kill(m_pid, SIGKILL);
        collect(true);
    }
    // The rest of the group (what the program started, e.g. a launcher's game) may take longer
    // than its parent, e.g. for a sanitizer's leak check at exit: it is ours now, and we wait
    // for it too.
    const auto reapedAll = [this] {
        while (waitpid(-m_pid, nullptr, WNOHANG) > 0) {
        }
        return kill(-m_pid, 0) != 0 && errno == ESRCH;
    };
    if (!waitUntil(
            reapedAll,
            std::max(Milliseconds(0), std::chrono::duration_cast<Milliseconds>(deadline - Clock::now())),
            kPoll)) {
        kill(-m_pid, SIGKILL);
        waitUntil(reapedAll, grace, kPoll);
    }
    return *m_exit;
}

unsigned long GameProcess::waitForWindow(const std::string& title, Milliseconds timeout) {
    if (m_pid <= 0)
        throw std::logic_error("GameProcess::waitForWindow: " + m_program + " was not started");
    Display* display = asDisplay(this->display());
    auto deadline = Clock::now() + timeout;
    while (true) {
        if (!running())
            fail(m_program + " ended (" + m_exit->describe() + ") before its window \"" + title +
                 "\" appeared");
        pid_t program = programPid();
        {
            XErrorGuard guard(display);
            std::vector<Window> windows;
            collectWindows(display, DefaultRootWindow(display), windows);
            for (Window candidate : windows) {
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(display, candidate, &attributes) ||
                    attributes.map_state != IsViewable)
                    continue;
                if (windowTitle(display, candidate) != title)
                    continue;
                // Another program's window of the same name does not count: one that was there
                // before the start, or one that says it belongs to someone else.
                if (std::find(m_windowsBefore.begin(), m_windowsBefore.end(), candidate) !=
                    m_windowsBefore.end())
                    continue;
                long owner = windowPid(display, candidate);
                if (owner != -1 && program != -1 && owner != program)
                    continue;
                // A game places its new window after making it, before its first frame;
                // the window may show damage before that already (its background). Until
                // then it may still move, and a pointer sent to it would land beside it.
                // So the window counts as placed once two frames in a row found it at the
                // same place. Games draw every frame, so they come soon.
                if (candidate != m_window) {
                    ShownFrames frames(candidate);
                    const Clock::time_point settled = std::min(deadline, Clock::now() + FirstFramesAtMost);
                    std::optional<std::pair<int, int>> last;
                    while (frames.waitForFrame(
                        std::chrono::duration_cast<Milliseconds>(settled - Clock::now()))) {
                        const std::optional<std::pair<int, int>> now = rootPosition(display, candidate);
                        if (now && now == last)
                            break;
                        last = now;
                    }
                }
                m_window = candidate;
                return m_window;
            }
        }
        if (Clock::now() >= deadline)
            fail("no viewable window titled \"" + title + "\" after " + std::to_string(timeout.count()) +
                 " ms");
        std::this_thread::sleep_for(kPoll);
    }
}

void GameProcess::requireNothingOver() {
    // Without a compositor, a screenshot of a covered window shows what covers it, and clicks
    // land on the cover: another test's window would make this one fail by chance. Every test
    // that maps a window on the test display therefore takes the display's lock; this says so
    // when one does not.
    Display* display = asDisplay(this->display());
    XErrorGuard guard(display);
    const std::string cover = windowOver(display, m_window);
    if (!cover.empty())
        fail("another window lies over the window of " + m_program + ": " + cover +
             "; a test that opens windows on the test display must run alone (PLAYS_IN_WINDOWS)");
}

void* GameProcess::display() {
    if (m_display == nullptr) {
        m_display = XOpenDisplay(nullptr);
        if (m_display == nullptr) {
            const char* name = std::getenv("DISPLAY");
            fail("cannot open the display " + std::string(name ? name : "(DISPLAY is not set)"));
        }
    }
    return m_display;
}

std::pair<unsigned, unsigned> GameProcess::windowSize() const {
    requireWindow();
    Display* display = asDisplay(m_display);
    XErrorGuard guard(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, m_window, &attributes))
        fail("cannot read the size of the window of " + m_program);
    return {static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
}

void GameProcess::requireWindow() const {
    if (m_window == 0 || m_display == nullptr)
        fail("no window of " + m_program +
             " to play in (waitForWindow first, and the program must still run)");
}

void GameProcess::xdotool(const std::vector<std::string>& arguments) {
    requireWindow();
    requireNothingOver();
    std::vector<std::string> words{"xdotool"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t helper = -1;
    int error = posix_spawnp(&helper, "xdotool", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("cannot run xdotool: " + std::string(std::strerror(error)));
    int status = 0;
    while (waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string command;
        for (const auto& word : words)
            command += word + " ";
        fail("xdotool failed: " + command);
    }
}

void GameProcess::moveMouse(int x, int y) {
    xdotool({"mousemove", "--window", std::to_string(m_window), std::to_string(x), std::to_string(y)});
}

void GameProcess::click(int x, int y, int button) {
    xdotool({"mousemove", "--window", std::to_string(m_window), std::to_string(x), std::to_string(y), "click",
             std::to_string(button)});
}

void GameProcess::mouseDown(int x, int y, int button) {
    xdotool({"mousemove", "--window", std::to_string(m_window), std::to_string(x), std::to_string(y),
             "mousedown", std::to_string(button)});
}

void GameProcess::mouseUp(int x, int y, int button) {
    xdotool({"mousemove", "--window", std::to_string(m_window), std::to_string(x), std::to_string(y),
             "mouseup", std::to_string(button)});
}

// Keys go to the window that has the input focus; without a window manager nobody gives it
// to the game's window, so each key press does it first.
void GameProcess::pressKey(const std::string& key) {
    xdotool({"windowfocus", std::to_string(m_window), "key", key});
}

void GameProcess::keyDown(const std::string& key) {
    xdotool({"windowfocus", std::to_string(m_window), "keydown", key});
}

void GameProcess::keyUp(const std::string& key) {
    xdotool({"windowfocus", std::to_string(m_window), "keyup", key});
}

void GameProcess::letGoOfDisplay() {
    if (m_display != nullptr)
        XCloseDisplay(asDisplay(m_display));
    m_display = nullptr;
    m_window = 0;
}

void GameProcess::moveWindow(int x, int y) {
    xdotool({"windowmove", std::to_string(m_window), std::to_string(x), std::to_string(y)});
}

void GameProcess::closeWindow() {
    requireWindow();
    Display* display = asDisplay(m_display);
    XErrorGuard guard(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, m_window, False, NoEventMask, &event);
    if (guard.failed())
        fail("cannot send WM_DELETE_WINDOW to the window of " + m_program);
}

sf::Image GameProcess::screenshot() {
    requireWindow();
    Display* display = asDisplay(m_display);
    XErrorGuard guard(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, m_window, &attributes) || attributes.width <= 0 ||
        attributes.height <= 0)
        fail("cannot read the window of " + m_program + " for a screenshot");
    requireNothingOver();
    unsigned width = static_cast<unsigned>(attributes.width);
    unsigned height = static_cast<unsigned>(attributes.height);
    XImage* image = XGetImage(display, m_window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr || guard.failed()) {
        if (image != nullptr)
            XDestroyImage(image);
        fail("cannot take a screenshot of the window of " + m_program);
    }

    std::vector<sf::Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    bool plain32 = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                   image->red_mask == 0xff0000 && image->green_mask == 0x00ff00 &&
                   image->blue_mask == 0x0000ff;
    for (unsigned y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                          static_cast<std::size_t>(y) * image->bytes_per_line;
        for (unsigned x = 0; x < width; ++x) {
            sf::Uint8* out = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            if (plain32) {
                // Bytes in memory: blue, green, red, unused.
                out[0] = row[x * 4 + 2];
                out[1] = row[x * 4 + 1];
                out[2] = row[x * 4 + 0];
            } else {
                unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
                out[0] = channel(pixel, image->red_mask);
                out[1] = channel(pixel, image->green_mask);
                out[2] = channel(pixel, image->blue_mask);
            }
            out[3] = 255;
        }
    }
    XDestroyImage(image);
    sf::Image result;
    result.create(width, height, pixels.data());
    m_lastShot = result;
    m_evidenceSaved = false;
    return result;
}

bool GameProcess::waitUntil(const std::function<bool()>& predicate, Milliseconds timeout, Milliseconds poll) {
    auto deadline = Clock::now() + timeout;
    while (true) {
        if (predicate())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(poll);
    }
}

std::optional<sf::Image> GameProcess::waitForScreen(const std::function<bool(const sf::Image&)>& predicate,
                                                    Milliseconds timeout, Milliseconds poll) {
    std::optional<sf::Image> found;
    waitUntil(
        [&] {
            if (!running())
                fail(m_program + " ended (" + m_exit->describe() + ") while a test waited for its screen");
            sf::Image shot = screenshot();
            if (!predicate(shot))
                return false;
            found = std::move(shot);
            return true;
        },
        timeout, poll);
    return found;
}

std::optional<std::string> GameProcess::readDataFile(const std::string& relativePath) const {
    std::ifstream in(dataDir() + "/" + relativePath, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool GameProcess::dataFileExists(const std::string& relativePath) const {
    std::error_code ignored;
    return fs::exists(dataDir() + "/" + relativePath, ignored);
}

void GameProcess::writeDataFile(const std::string& relativePath, const std::string& content) const {
    fs::path path = dataDir() + "/" + relativePath;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void GameProcess::removeDataFile(const std::string& relativePath) const {
    std::error_code ignored;
    fs::remove_all(dataDir() + "/" + relativePath, ignored);
}

std::string GameProcess::log() const {
    return readWholeFile(m_logPath);
}

std::optional<double> GameProcess::cpuSeconds() const {
    pid_t program = programPid();
    if (program <= 0)
        return std::nullopt;
    auto user = statField(program, 14);
    auto system = statField(program, 15);
    if (!user || !system)
        return std::nullopt;
    return static_cast<double>(std::stoull(*user) + std::stoull(*system)) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<long> GameProcess::peakResidentKiB() const {
    pid_t program = programPid();
    if (program <= 0)
        return std::nullopt;
    std::istringstream status(readWholeFile("/proc/" + std::to_string(program) + "/status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return std::nullopt;
}

std::string GameProcess::logTail() const {
    std::string log = this->log();
    if (log.size() > kLogTailInMessages)
        log = "..." + log.substr(log.size() - kLogTailInMessages);
    return "--- what " + m_program + " wrote ---\n" + log;
}

std::string GameProcess::evidence() {
    const std::string stem = evidenceStem(m_program);
    std::string said;
    if (m_lastShot) {
        const std::string picture = stem + ".png";
        said += m_lastShot->saveToFile(picture)
                    ? "the last screenshot: " + picture + "\n"
                    : "the last screenshot could not be saved to " + picture + "\n";
    } else {
        said += "no screenshot was taken\n";
    }
    const std::string logCopy = stem + ".log";
    std::error_code error;
    fs::copy_file(m_logPath, logCopy, fs::copy_options::overwrite_existing, error);
    said += error ? "the log could not be copied to " + logCopy + "\n" : "the whole log: " + logCopy + "\n";
    m_evidenceSaved = true;
    return said + logTail();
}

void GameProcess::fail(const std::string& message) const {
    // Throwing from a const call: the evidence is saved by the destructor once the test has
    // failed, so the message names the files it will be in.
    const std::string stem = evidenceStem(m_program);
    throw std::runtime_error(message + "\n(the last screenshot and the whole log go to " + stem +
                             ".png and .log)\n" + logTail());
}
