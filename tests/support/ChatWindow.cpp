#include "ChatWindow.hpp"

#include "GameProcess.hpp"

#include <X11/Xlib.h>

#include <chrono>

ChatWindow::ChatWindow() {
    Display* const display = XOpenDisplay(nullptr);
    m_display = display;
    if (display == nullptr)
        return;
    const int screen = DefaultScreen(display);
    m_window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 80, 60, 0,
                                   BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, m_window, "Plauderfenster");
    XMapWindow(display, m_window);
    XSync(display, False);
    m_open = GameProcess::waitUntil(
        [&] {
            XWindowAttributes attributes;
            return XGetWindowAttributes(display, m_window, &attributes) && attributes.map_state == IsViewable;
        },
        std::chrono::milliseconds(10000));
}

ChatWindow::~ChatWindow() {
    auto* const display = static_cast<Display*>(m_display);
    if (display == nullptr)
        return;
    XDestroyWindow(display, m_window);
    XCloseDisplay(display);
}

std::string ChatWindow::id() const {
    return std::to_string(m_window);
}
