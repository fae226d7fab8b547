#include "VirtualDisplay.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// extraEnvironment: "NAME=value" lines put before the test's own environment's.
pid_t spawn(std::vector<std::string> words, int keepOpen = -1,
            std::vector<std::string> extraEnvironment = {}) {
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (keepOpen >= 0 && keepOpen != 3)
        posix_spawn_file_actions_adddup2(&actions, keepOpen, 3);
    std::vector<char*> envp;
    for (auto& line : extraEnvironment)
        envp.push_back(line.data());
    for (char** entry = environ; *entry != nullptr; ++entry)
        envp.push_back(*entry);
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + words[0] + ": " + std::strerror(error));
    return pid;
}

void stopAndReap(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

std::vector<long> cardinals(Display* display, Window window, const char* name) {
    std::vector<long> values;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        XFree(data);
    }
    return values;
}

struct Connection {
    Display* display;
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (display == nullptr)
            throw std::runtime_error("cannot open the display " + name);
    }
    ~Connection() { XCloseDisplay(display); }
};

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 200; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

} // namespace

VirtualDisplay::VirtualDisplay(unsigned width, unsigned height, const std::string& windowManager) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe for Xvfb's display number");
    // Xvfb writes the display number it took to descriptor 3; no reset when the last client
    // goes, since a window manager that connects during a reset is refused.
    m_server =
        spawn({"Xvfb", "-displayfd", "3", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"},
              pipeEnds[1]);
    close(pipeEnds[1]);
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeEnds[0]);
    if (number.empty()) {
        stopAndReap(m_server);
        throw std::runtime_error("Xvfb did not start");
    }
    m_name = ":" + number;
    if (const char* before = std::getenv("DISPLAY")) {
        m_hadDisplay = true;
        m_displayBefore = before;
    }
    setenv("DISPLAY", m_name.c_str(), 1);
    if (windowManager.empty())
        return;
    // Its settings, caches and logs go to a home of its own, not the tester's.
    char folder[] = "/tmp/bildschirm-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        end();
        throw std::runtime_error("no folder for the window manager's home");
    }
    m_home = folder;
    m_windowManager =
        spawn({windowManager}, -1,
              {"HOME=" + m_home, "XDG_CONFIG_HOME=" + m_home + "/.config",
               "XDG_CACHE_HOME=" + m_home + "/.cache", "XDG_DATA_HOME=" + m_home + "/.local/share"});
    // Its windows are placed once it has named itself and its work area.
    Connection x(m_name);
    // A task bar takes its room a moment after the manager has started: the work area
    // counts once it has stayed the same for a while.
    std::vector<long> last;
    int steady = 0;
    const bool ready = waitFor([&] {
        const std::vector<long> now = cardinals(x.display, DefaultRootWindow(x.display), "_NET_WORKAREA");
        steady = (!now.empty() && now == last &&
                  !cardinals(x.display, DefaultRootWindow(x.display), "_NET_CURRENT_DESKTOP").empty())
                     ? steady + 1
                     : 0;
        last = now;
        return steady >= 6;
    });
    if (!ready) {
        end();
        throw std::runtime_error(windowManager + " did not name a work area on " + m_name);
    }
}

VirtualDisplay::~VirtualDisplay() {
    end();
}

void VirtualDisplay::end() {
    stopAndReap(m_windowManager);
    stopAndReap(m_server);
    giveDisplayBack();
    if (!m_home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
        m_home.clear();
    }
}

void VirtualDisplay::giveDisplayBack() {
    if (m_hadDisplay)
        setenv("DISPLAY", m_displayBefore.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

sf::IntRect VirtualDisplay::workArea() const {
    Connection x(m_name);
    const Window root = DefaultRootWindow(x.display);
    const std::vector<long> area = cardinals(x.display, root, "_NET_WORKAREA");
    const std::vector<long> desktop = cardinals(x.display, root, "_NET_CURRENT_DESKTOP");
    const std::size_t d = desktop.empty() ? 0 : static_cast<std::size_t>(desktop[0]);
    if (area.size() >= 4 * d + 4)
        return sf::IntRect(static_cast<int>(area[4 * d]), static_cast<int>(area[4 * d + 1]),
                           static_cast<int>(area[4 * d + 2]), static_cast<int>(area[4 * d + 3]));
    const int screen = DefaultScreen(x.display);
    return sf::IntRect(0, 0, DisplayWidth(x.display, screen), DisplayHeight(x.display, screen));
}

VirtualDisplay::Place VirtualDisplay::placeOf(unsigned long window) const {
    Connection x(m_name);
    const Window root = DefaultRootWindow(x.display);
    auto rectangle = [&](Window w) {
        XWindowAttributes attributes{};
        Window child = 0;
        int left = 0, top = 0;
        if (!XGetWindowAttributes(x.display, w, &attributes) ||
            !XTranslateCoordinates(x.display, w, root, 0, 0, &left, &top, &child))
            throw std::runtime_error("cannot read where window " + std::to_string(window) + " stands");
        // The frame's border (a window manager's frame may have one) belongs to its outside.
        return sf::IntRect(left - attributes.border_width, top - attributes.border_width,
                           attributes.width + 2 * attributes.border_width,
                           attributes.height + 2 * attributes.border_width);
    };
    // The frame: the window's ancestor just below the root.
    Window frame = window;
    while (true) {
        Window rootOut = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x.display, frame, &rootOut, &parent, &children, &count))
            break;
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    return {rectangle(window), rectangle(frame)};
}
