// What each draw of a frame costs a program under the software renderer, measured in the real
// program: a library preloaded into it (LD_PRELOAD) that stands between SFML and OpenGL. Every
// glDrawArrays is finished on its own (glFinish before and after), and its time is noted
// under its place in the frame; glBlitFramebuffer, glClear and the buffer swap likewise. When
// the program ends, one line per place in the frame goes to the file ZEICHENZEIT names (standard error when
// unset): how often that draw came, its mean time, what it drew (primitive, vertices, the
// texture's size, blending on or off) and the window rectangle its vertices covered the
// first time (a moving paddle keeps its place in the frame, not its rectangle).
//
//   cd build/bin && ZEICHENZEIT=/tmp/mauerball.txt LD_PRELOAD=$PWD/../bench/libZeichenzeit.so ./Mauerball
//
// Finishing each draw alone costs the renderer some of its batching, so the sum is a little
// above a frame's true cost; the shares are what it is for. The first frames (the program's
// start) are left out.
#include <GL/gl.h>
#include <GL/glx.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long SkippedFrames = 30; // the start: pictures loaded, canvases painted

// What identifies one draw of a frame: its place, and what it drew.
struct Place {
    int index;        // the how-many-th draw of its frame (-1 the clear, 9999 the swap)
    std::string what; // primitive, vertices, texture, blending
    bool operator<(const Place& other) const {
        return std::tie(index, what) < std::tie(other.index, other.what);
    }
};

struct Tally {
    long count = 0;
    double totalMs = 0.0;
    std::string where; // the rectangle of the first one
};

struct Record {
    std::map<Place, Tally> places;
    long frames = 0;
    int drawsThisFrame = 0;
    double frameMs = 0.0; // every timed step of the frame so far
    double framesTotalMs = 0.0;

    ~Record() { report(); }
    void report() const;
};

Record& record() {
    static Record instance;
    return instance;
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void note(int index, const std::string& what, const std::string& where, double ms) {
    Record& r = record();
    r.frameMs += ms;
    if (r.frames < SkippedFrames)
        return;
    Tally& tally = r.places[{index, what}];
    if (tally.count++ == 0)
        tally.where = where;
    tally.totalMs += ms;
}

const char* primitive(GLenum mode) {
    switch (mode) {
    case GL_POINTS:
        return "points";
    case GL_LINES:
        return "lines";
    case GL_LINE_STRIP:
        return "line strip";
    case GL_TRIANGLES:
        return "triangles";
    case GL_TRIANGLE_STRIP:
        return "triangle strip";
    case GL_TRIANGLE_FAN:
        return "triangle fan";
    default:
        return "other";
    }
}

// SFML hands its vertices over as client arrays of sf::Vertex: position (2 floats), colour
// (4 bytes), texture coordinates (2 floats); the object's transform is the modelview matrix.
// So the rectangle in window pixels (the default view) that the draw covers can be read here.
std::pair<std::string, std::string> describe(GLenum mode, GLint first, GLsizei count) {
    char what[128];
    char where[128];
    const char* pointer = nullptr;
    GLint stride = 0;
    GLfloat m[16];
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, reinterpret_cast<void**>(const_cast<char**>(&pointer)));
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &stride);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    if (pointer && stride > 0)
        for (GLsizei i = 0; i < count; ++i) {
            const float* p = reinterpret_cast<const float*>(pointer + (first + i) * stride);
            const float x = m[0] * p[0] + m[4] * p[1] + m[12];
            const float y = m[1] * p[0] + m[5] * p[1] + m[13];
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    GLint texture = 0, width = 0, height = 0;
    if (glIsEnabled(GL_TEXTURE_2D)) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        if (texture) {
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        }
    }
    std::snprintf(what, sizeof what, "%s %d, texture %dx%d, %s", primitive(mode), count, width, height,
                  glIsEnabled(GL_BLEND) ? "blended" : "opaque");
    std::snprintf(where, sizeof where, "%.0fx%.0f at (%.0f,%.0f)", right - left, bottom - top, left, top);
    return {what, where};
}

void Record::report() const {
    FILE* out = stderr;
    if (const char* path = std::getenv("ZEICHENZEIT"))
        if (FILE* file = std::fopen(path, "w"))
            out = file;
    const long counted = frames - SkippedFrames;
    std::fprintf(out, "frames %ld, mean of all timed steps %.3f ms a frame\n", counted,
                 counted > 0 ? framesTotalMs / static_cast<double>(counted) : 0.0);
    std::fprintf(out, "%6s %8s %9s %9s  %s\n", "place", "frames", "mean_ms", "per_frame",
                 "what, where first");
    for (const auto& [place, tally] : places) {
        const double mean = tally.totalMs / static_cast<double>(tally.count);
        const double perFrame = counted > 0 ? tally.totalMs / static_cast<double>(counted) : 0.0;
        std::fprintf(out, "%6d %8ld %9.3f %9.3f  %s, %s\n", place.index, tally.count, mean, perFrame,
                     place.what.c_str(), tally.where.c_str());
    }
    if (out != stderr)
        std::fclose(out);
}

// A copy between framebuffers (glBlitFramebuffer) is timed like a draw. SFML's users ask the
// driver for it by name (glXGetProcAddress), so it is caught where the driver hands it out.
using Blit = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
Blit realBlit = nullptr;

void timedBlit(GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1, GLint dy1,
               GLbitfield mask, GLenum filter) {
    char what[128];
    char where[128];
    std::snprintf(what, sizeof what, "blit %dx%d, %s", sx1 - sx0, sy1 - sy0,
                  filter == GL_NEAREST ? "nearest" : "linear");
    std::snprintf(where, sizeof where, "%dx%d at GL (%d,%d)", dx1 - dx0, dy1 - dy0, dx0, dy0);
    glFinish();
    const Clock::time_point start = Clock::now();
    realBlit(sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mask, filter);
    glFinish();
    note(record().drawsThisFrame++, what, where, millisecondsSince(start));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto real = next<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    const auto [what, where] = describe(mode, first, count);
    glFinish();
    const Clock::time_point start = Clock::now();
    real(mode, first, count);
    glFinish();
    note(record().drawsThisFrame++, what, where, millisecondsSince(start));
}

__attribute__((visibility("default"))) void glClear(GLbitfield mask) {
    static const auto real = next<void (*)(GLbitfield)>("glClear");
    glFinish();
    const Clock::time_point start = Clock::now();
    real(mask);
    glFinish();
    note(-1, "clear", "the whole target", millisecondsSince(start));
}

__attribute__((visibility("default"))) __GLXextFuncPtr glXGetProcAddress(const GLubyte* name) {
    static const auto real = next<__GLXextFuncPtr (*)(const GLubyte*)>("glXGetProcAddress");
    __GLXextFuncPtr found = real(name);
    const std::string asked = reinterpret_cast<const char*>(name);
    if (found && (asked == "glBlitFramebuffer" || asked == "glBlitFramebufferEXT")) {
        realBlit = reinterpret_cast<Blit>(found);
        return reinterpret_cast<__GLXextFuncPtr>(&timedBlit);
    }
    return found;
}

__attribute__((visibility("default"))) __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name) {
    return glXGetProcAddress(name);
}

__attribute__((visibility("default"))) void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto real = next<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
    glFinish();
    const Clock::time_point start = Clock::now();
    real(display, drawable);
    note(9999, "swap (resolve and copy to the X server)", "the window", millisecondsSince(start));
    Record& r = record();
    if (r.frames >= SkippedFrames)
        r.framesTotalMs += r.frameMs;
    ++r.frames;
    r.frameMs = 0.0;
    r.drawsThisFrame = 0;
}
}
