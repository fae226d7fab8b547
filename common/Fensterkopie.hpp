#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <functional>

namespace sf {
class RenderWindow;
}

namespace kit {

// A picture that fills a window's viewport, kept in a GLX pixel buffer of the window's own
// frame-buffer configuration: the same pixel format and the same samples. Laying it into the
// window is then a copy of the samples (glBlitFramebuffer from the buffer to the window), which
// Mesa's software renderer does as a memory copy. Drawn as a sprite instead, every pixel of
// the window is shaded and each of its four samples written, which costs that renderer several
// times the copy (bench/README.md has the figures).
//
// The buffer shares textures and shaders with the window's context; whatever paints it must
// keep SFML's OpenGL resources, and so that sharing, alive as long as the copy lives (the
// brick game's field canvas does, and a paused game's picture: PauseVeil).
class Fensterkopie {
public:
    Fensterkopie() = default;
    Fensterkopie(const Fensterkopie&) = delete;
    Fensterkopie& operator=(const Fensterkopie&) = delete;
    ~Fensterkopie();

    // Lays the picture into the viewport (window pixels, from the top left) of the window.
    // paint() draws the picture into the buffer, with the buffer standing in for the window's
    // pixels: the first time, and whenever `painting` or the viewport differs from the last
    // time. False where the window's OpenGL offers no such buffer or copy; nothing is laid then.
    bool lay(sf::RenderWindow& window, const sf::IntRect& viewport, unsigned painting,
             const std::function<void()>& paint);

private:
    void release();

    // Xlib's and GLX's types, kept out of this header for their macros.
    void* m_display = nullptr;
    int m_configuration = 0; // GLX_FBCONFIG_ID of the window's context
    sf::Vector2u m_size;
    unsigned long m_buffer = 0; // the GLXPbuffer
    // Paints the buffer. Were the window's own context to draw there, the window's pixels of
    // the frame so far would be lost on its way back (so Mesa does it): only the drawable it
    // reads from may change.
    void* m_painter = nullptr; // a GLXContext
    bool m_painted = false;
    unsigned m_painting = 0;
    sf::IntRect m_viewport;
};

} // namespace kit
