#include "WindowCopy.hpp"

#include "PassThroughShader.hpp"
#include "SoftwareRenderer.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <atomic>
#include <iostream>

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

std::atomic<bool> refusingForTests{false};

bool refused = false;
int noteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

// Errors an earlier drawing left unread (SFML reads none in a release build): what is read
// after a step of the copy is then that step's own.
void forgetEarlierErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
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

WindowCopy::~WindowCopy() {
    release();
}

unsigned WindowCopy::newPainting() {
    static std::atomic<unsigned> last{0};
    return ++last;
}

void WindowCopy::refuseCopiesForTests(bool refuse) {
    refusingForTests = refuse;
}

void WindowCopy::release() {
    auto* const display = static_cast<Display*>(m_display);
    if (m_painter)
        glXDestroyContext(display, static_cast<GLXContext>(m_painter));
    if (m_buffer)
        glXDestroyPbuffer(display, m_buffer);
    m_painter = nullptr;
    m_buffer = 0;
    m_window = 0;
    m_display = nullptr;
    m_painted = false;
}

void WindowCopy::drop(const char* during, unsigned error) {
    release();
    m_dropped = true;
    std::cerr << "The window's copy of a picture failed (OpenGL error 0x" << std::hex << error << std::dec
              << " while " << during << "): pictures are drawn the plain way from now on" << std::endl;
}

bool WindowCopy::lay(sf::RenderTarget& target, const sf::Texture& picture, unsigned painting) {
    auto* const window = dynamic_cast<sf::RenderWindow*>(&target);
    if (m_dropped || !window || !SoftwareRenderer::drawsInto(target))
        return false;
    // The view must show the picture whole and unturned: it then covers the view's viewport
    // exactly, pixel for pixel as a sprite of it would.
    const sf::View& view = window->getView();
    const sf::Vector2f size(picture.getSize());
    if (view.getRotation() != 0.f || view.getSize() != size || view.getCenter() != size * 0.5f)
        return false;
    if (!window->setActive(true) || !blitFunction() || !makeBuffer(window->getSize()))
        return false;
    const sf::IntRect viewport = window->getViewport(view);
    if (!m_painted || painting != m_painting || viewport != m_viewport) {
        if (!paint(*window, picture))
            return false;
        m_painted = true;
        m_painting = painting;
        m_viewport = viewport;
    }
    return copyInto(viewport);
}

bool WindowCopy::makeBuffer(sf::Vector2u size) {
    Display* const display = glXGetCurrentDisplay();
    const GLXContext context = glXGetCurrentContext();
    const GLXDrawable window = glXGetCurrentDrawable();
    int configuration = 0;
    if (!display || !context || !window ||
        glXQueryContext(display, context, GLX_FBCONFIG_ID, &configuration) != Success)
        return false;
    // Kept for as long as it serves the same window: a window made anew (F11) gets one of its
    // own, of its size and configuration.
    if (m_buffer && window == m_window && display == m_display && configuration == m_configuration &&
        size == m_size)
        return true;
    release();
    GLXFBConfig* configs = bufferConfiguration(display, context, configuration);
    if (!configs)
        return false;
    const int attributes[] = {GLX_PBUFFER_WIDTH,
                              static_cast<int>(size.x),
                              GLX_PBUFFER_HEIGHT,
                              static_cast<int>(size.y),
                              GLX_PRESERVED_CONTENTS,
                              True,
                              None};
    // A server that refuses a buffer answers with an X error, which would otherwise end the
    // program.
    XSync(display, False);
    refused = false;
    const auto before = XSetErrorHandler(&noteRefusal);
    m_display = display;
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
    if (!m_buffer)
        return false;
    m_window = window;
    m_configuration = configuration;
    m_size = size;
    ++m_buffersMade;
    return true;
}

bool WindowCopy::paint(sf::RenderWindow& window, const sf::Texture& picture) {
    // SFML knows nothing of the painter: it draws there as in the window, its states set up
    // for the painter first and for the window's context again after.
    auto* const display = static_cast<Display*>(m_display);
    const GLXContext context = glXGetCurrentContext();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    const bool current =
        glXMakeContextCurrent(display, m_buffer, m_buffer, static_cast<GLXContext>(m_painter));
    GLenum error = GL_NO_ERROR;
    if (current) {
        forgetEarlierErrors();
        window.resetGLStates();
        // The picture is opaque: it replaces what the buffer held.
        sf::RenderStates states(sf::BlendNone);
        states.shader = PassThroughShader::get();
        window.draw(sf::Sprite(picture), states);
        glFinish(); // done before the window's context reads it
        error = glGetError();
    }
    glXMakeContextCurrent(display, drawable, drawable, context);
    window.resetGLStates();
    if (error != GL_NO_ERROR) {
        drop("painting it", error);
        return false;
    }
    return current;
}

bool WindowCopy::copyInto(const sf::IntRect& viewport) {
    auto* const display = static_cast<Display*>(m_display);
    const GLXContext context = glXGetCurrentContext();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    // SFML keeps the window's context current throughout: only the drawable it reads from
    // changes for the copy.
    const bool reading = glXMakeContextCurrent(display, drawable, m_buffer, context);
    GLenum error = GL_NO_ERROR;
    if (reading) {
        forgetEarlierErrors();
        // OpenGL counts rows from the bottom, the viewport from the top.
        const GLint left = viewport.left;
        const GLint bottom = static_cast<GLint>(m_size.y) - viewport.top - viewport.height;
        const GLint right = left + viewport.width;
        const GLint top = bottom + viewport.height;
        if (refusingForTests)
            blitFunction()(left, bottom, right, top, left, bottom, right, top, GL_DEPTH_BUFFER_BIT,
                           GL_LINEAR);
        else
            blitFunction()(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT,
                           GL_NEAREST);
        error = glGetError();
    }
    glXMakeContextCurrent(display, drawable, drawable, context);
    if (error != GL_NO_ERROR) {
        drop("copying it", error);
        return false;
    }
    return reading;
}

} // namespace kit
