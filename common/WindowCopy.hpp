#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {
class RenderTarget;
class RenderWindow;
class Texture;
} // namespace sf

namespace kit {

// A picture that fills a window's view, kept in a GLX pixel buffer of the window's own
// frame-buffer configuration: the same pixel format and the same samples. Laying it into the
// window is then a copy of the samples (glBlitFramebuffer from the buffer to the window), which
// Mesa's software renderer does as a memory copy. Drawn as a sprite instead, every pixel of
// the window is shaded and each of its four samples written, which costs that renderer several
// times the copy (bench/README.md has the figures). On a graphics card the sprite costs
// nothing worth saving, so the copy is only made where the renderer paints on the processor
// (SoftwareRenderer).
//
// One copy serves one window at a time, and whoever owns the window owns it (GameWindow): its
// buffer is made at the first picture laid into a window, and made again only for another
// window (one made anew by F11, say) or one of another size. The
// buffer shares textures and shaders with the window's context, so SFML's OpenGL must stay
// alive as long as the buffer lives: the copy goes before the window does.
//
// Every copy is checked. A driver that refuses one (any OpenGL error while the buffer is
// painted or copied) gets no second try: the copy is dropped for good, said once on standard
// error, and from then on every picture is drawn the plain way.
class WindowCopy {
public:
    WindowCopy() = default;
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;
    ~WindowCopy();

    // Lays the picture into the target, where the target is a window whose view shows the
    // picture whole, unturned, and whose renderer paints on the processor. The buffer is
    // painted from the picture the first time and whenever `painting` differs from the last
    // time (each painting of a picture takes a number of its own: newPainting()). False where
    // nothing was laid: the caller draws the picture the plain way, in this same frame.
    bool lay(sf::RenderTarget& target, const sf::Texture& picture, unsigned painting);

    // A number for a painting of a picture, never handed out before in this program: two
    // pictures (a field, a paused scene) and two fields one after the other never share one.
    static unsigned newPainting();

    // How many buffers have been made, and whether a refused copy ended the copying for good.
    unsigned buffersMade() const { return m_buffersMade; }
    bool droppedForGood() const { return m_dropped; }

    // For tests: from now on every copy is asked of OpenGL in a way it answers with an error,
    // as a driver that cannot copy these pixels would answer, until told otherwise.
    static void refuseCopiesForTests(bool refuse);

private:
    void release();
    bool makeBuffer(sf::Vector2u windowSize);
    bool paint(sf::RenderWindow& window, const sf::Texture& picture);
    bool copyInto(const sf::IntRect& viewport);
    // Ends the copying for good, after an error the driver gave.
    void drop(const char* during, unsigned error);

    // Xlib's and GLX's types, kept out of this header for their macros.
    void* m_display = nullptr;
    unsigned long m_window = 0; // the GLXDrawable the buffer was made for
    int m_configuration = 0;    // GLX_FBCONFIG_ID of the window's context
    sf::Vector2u m_size;
    unsigned long m_buffer = 0; // the GLXPbuffer
    // Paints the buffer. Were the window's own context to draw there, the window's pixels of
    // the frame so far would be lost on its way back (so Mesa does it): only the drawable it
    // reads from may change.
    void* m_painter = nullptr; // a GLXContext
    bool m_painted = false;
    unsigned m_painting = 0;
    sf::IntRect m_viewport;
    unsigned m_buffersMade = 0;
    bool m_dropped = false;
};

} // namespace kit
