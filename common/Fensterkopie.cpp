#include "Fensterkopie.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

// Last: Xlib's macros (None, Bool, ...) would spoil the headers above.
#include <GL/glx.h>

namespace kit {

namespace {

// glBlitFramebuffer of OpenGL 3.0 or of GL_EXT_framebuffer_blit, as the driver hands it out
// (SFML links no OpenGL beyond 1.1); null where there is neither.
PFNGLBLITFRAMEBUFFERPROC blitFunction() {
    static const auto found = [] {
        const char* name =
            sf::Context::isExtensionAvailable("GL_ARB_framebuffer_object") ? "glBlitFramebuffer"
            : sf::Context::isExtensionAvailable("GL_EXT_framebuffer_blit") ? "glBlitFramebufferEXT"
                                                                           : nullptr;
        return name ? reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(sf::Context::getFunction(name)) : nullptr;
    }();
    return found;
}

bool refused = false;
int noteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

// The configuration named, where it offers pixel buffers.
GLXFBConfig* bufferConfiguration(Display* display, GLXContext context, int configuration) {
    int screen = 0;
    if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success)
        return nullptr;
    const int wanted[] = {GLX_FBCONFIG_ID, configuration, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count);
    int kinds = 0;
    if (configs &&
        (count < 1 || glXGetFBConfigAttrib(display, configs[0], GLX_DRAWABLE_TYPE, &kinds) != Success ||
         !(kinds & GLX_PBUFFER_BIT))) {
        XFree(configs);
        return nullptr;
    }
    return configs;
}

} // namespace

Fensterkopie::~Fensterkopie() {
    release();
}

void Fensterkopie::release() {
    auto* const display = static_cast<Display*>(m_display);
    if (m_painter)
        glXDestroyContext(display, static_cast<GLXContext>(m_painter));
    if (m_buffer)
        glXDestroyPbuffer(display, m_buffer);
    m_painter = nullptr;
    m_buffer = 0;
    m_painted = false;
}

bool Fensterkopie::lay(sf::RenderWindow& window, const sf::IntRect& viewport, unsigned painting,
                       const std::function<void()>& paint) {
    if (!window.setActive(true) || !blitFunction())
        return false;
    Display* const display = glXGetCurrentDisplay();
    const GLXContext context = glXGetCurrentContext();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    int configuration = 0;
    if (!display || !context || !drawable ||
        glXQueryContext(display, context, GLX_FBCONFIG_ID, &configuration) != Success)
        return false;

    // A window made anew (F11) may have another size or configuration: a buffer to match. A
    // server that refuses one answers with an X error, which would otherwise end the program.
    if (display != m_display || configuration != m_configuration || window.getSize() != m_size) {
        release();
        m_display = display;
        m_configuration = configuration;
        m_size = window.getSize();
        if (GLXFBConfig* configs = bufferConfiguration(display, context, configuration)) {
            const int attributes[] = {GLX_PBUFFER_WIDTH,
                                      static_cast<int>(m_size.x),
                                      GLX_PBUFFER_HEIGHT,
                                      static_cast<int>(m_size.y),
                                      GLX_PRESERVED_CONTENTS,
                                      True,
                                      None};
            XSync(display, False);
            refused = false;
            const auto before = XSetErrorHandler(&noteRefusal);
            m_buffer = glXCreatePbuffer(display, configs[0], attributes);
            m_painter = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, context, True);
            XSync(display, False);
            // What was made of a refused pair goes again, its own errors still caught.
            if (refused || !m_buffer || !m_painter) {
                release();
                XSync(display, False);
            }
            XSetErrorHandler(before);
            XFree(configs);
        }
    }
    if (!m_buffer)
        return false;

    // SFML knows nothing of the painter: it draws there as in the window, its states set up
    // for the painter first and for the window's context again after.
    if (!m_painted || painting != m_painting || viewport != m_viewport) {
        const bool current =
            glXMakeContextCurrent(display, m_buffer, m_buffer, static_cast<GLXContext>(m_painter));
        if (current) {
            window.resetGLStates();
            paint();
            glFinish(); // done before the window's context reads it
        }
        glXMakeContextCurrent(display, drawable, drawable, context);
        window.resetGLStates();
        if (!current)
            return false;
        m_painted = true;
        m_painting = painting;
        m_viewport = viewport;
    }
    // SFML keeps the window's context current throughout: only the drawable it reads from
    // changes for the copy.
    const bool reading = glXMakeContextCurrent(display, drawable, m_buffer, context);
    if (reading) {
        // OpenGL counts rows from the bottom, the viewport from the top.
        const GLint left = viewport.left;
        const GLint bottom = static_cast<GLint>(m_size.y) - viewport.top - viewport.height;
        blitFunction()(left, bottom, left + viewport.width, bottom + viewport.height, left, bottom,
                       left + viewport.width, bottom + viewport.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glXMakeContextCurrent(display, drawable, drawable, context);
    return reading;
}

} // namespace kit
