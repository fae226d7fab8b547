#include "WindowPlacement.hpp"

#include <SFML/Window/Window.hpp>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace kit {

namespace {

// One property of 32-bit items (which Xlib hands over as longs); empty if it is not there.
std::vector<long> cardinals(Display* display, ::Window window, const char* name) {
    std::vector<long> values;
    const Atom property = XInternAtom(display, name, True);
    if (property == None)
        return values;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32) {
            const long* items = reinterpret_cast<const long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

// What the window manager adds around the window (left, right, top, bottom), once it has
// framed the window; nothing where there is no window manager or it has not said yet.
sf::Vector2i frameExtra(Display* display, ::Window window) {
    const std::vector<long> extents = cardinals(display, window, "_NET_FRAME_EXTENTS");
    if (extents.size() < 4)
        return {0, 0};
    return {static_cast<int>(extents[0] + extents[1]), static_cast<int>(extents[2] + extents[3])};
}

sf::IntRect workAreaOn(Display* display) {
    const int screen = DefaultScreen(display);
    const sf::IntRect whole(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    const ::Window root = RootWindow(display, screen);
    // One rectangle per virtual desktop; the one shown now.
    const std::vector<long> areas = cardinals(display, root, "_NET_WORKAREA");
    const std::vector<long> current = cardinals(display, root, "_NET_CURRENT_DESKTOP");
    std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current[0]);
    if (4 * desktop + 3 >= areas.size())
        desktop = 0;
    if (areas.size() < 4)
        return whole;
    const sf::IntRect area(static_cast<int>(areas[4 * desktop]), static_cast<int>(areas[4 * desktop + 1]),
                           static_cast<int>(areas[4 * desktop + 2]),
                           static_cast<int>(areas[4 * desktop + 3]));
    // A work area that does not lie on the screen is a window manager's mistake.
    sf::IntRect onScreen;
    if (area.width <= 0 || area.height <= 0 || !whole.intersects(area, onScreen))
        return whole;
    return onScreen;
}

} // namespace

sf::Vector2i WindowPlacement::centred(const sf::IntRect& workArea, sf::Vector2i frameSize) {
    // Halves rounded down, and never before the area's start: what does not fit hangs over
    // the right and the bottom edge, where the title bar is not.
    const int x = workArea.left + std::max(0, (workArea.width - frameSize.x) / 2);
    const int y = workArea.top + std::max(0, (workArea.height - frameSize.y) / 2);
    return {x, y};
}

void WindowPlacement::centre(sf::Window& window) {
    if (!window.isOpen())
        return;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    const sf::IntRect area = workAreaOn(display);
    const sf::Vector2i extra = frameExtra(display, window.getSystemHandle());
    XCloseDisplay(display);
    const sf::Vector2u size = window.getSize();
    // SFML moves the frame's corner to the position given, as it reports the frame's corner
    // as the window's position.
    window.setPosition(
        centred(area, sf::Vector2i(static_cast<int>(size.x), static_cast<int>(size.y)) + extra));
}

} // namespace kit
