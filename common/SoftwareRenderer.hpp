#pragma once

namespace sf {
class RenderTarget;
}

namespace kit {

// Whether the renderer paints on the processor (a software renderer such as Mesa's llvmpipe)
// rather than on a graphics card. A few drawing paths pay only where every pixel costs the
// processor its time; they ask here, and everywhere else the plain way is drawn. The renderer
// is asked once for each GL context; a test may set the answer, so both paths run on one machine.
class SoftwareRenderer {
public:
    // Whether the renderer that draws into the target paints on the processor; no where it
    // cannot say.
    static bool drawsInto(sf::RenderTarget& target);
    // Whether a renderer of this name (OpenGL's GL_RENDERER) paints on the processor.
    static bool isNamed(const char* renderer);

    // For tests: from now on every answer is this one, whatever the renderer, until
    // stopPretending().
    static void pretend(bool software);
    static void stopPretending();
};

} // namespace kit
