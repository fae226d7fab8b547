#include "PointerShown.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

std::optional<bool> pointerShown() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return std::nullopt;
    std::optional<bool> shown;
    int eventBase = 0;
    int errorBase = 0;
    if (XFixesQueryExtension(display, &eventBase, &errorBase)) {
        if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
            shown = false;
            const unsigned long count = static_cast<unsigned long>(image->width) * image->height;
            for (unsigned long i = 0; i < count && !*shown; ++i)
                shown = (image->pixels[i] >> 24 & 0xff) != 0; // the alpha of an ARGB pixel
            XFree(image);
        }
    }
    XCloseDisplay(display);
    return shown;
}
