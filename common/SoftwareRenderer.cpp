#include "SoftwareRenderer.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <string>

namespace kit {

namespace {
// What a test has set: -1 nothing, else the answer.
std::atomic<int> pretended{-1};
// The last context asked on this thread, and its renderer's answer. A context's id is never
// given to another, so a window made anew (F11) is asked anew.
thread_local std::uint64_t askedContext = 0;
thread_local bool askedAnswer = false;
} // namespace

bool SoftwareRenderer::drawsInto(sf::RenderTarget& target) {
    const int set = pretended.load();
    if (set >= 0)
        return set == 1;
    if (!target.setActive(true))
        return false;
    const std::uint64_t context = sf::Context::getActiveContextId();
    if (context == 0)
        return false;
    if (context != askedContext) {
        const GLubyte* name = glGetString(GL_RENDERER);
        askedAnswer = name != nullptr && isNamed(reinterpret_cast<const char*>(name));
        askedContext = context;
    }
    return askedAnswer;
}

bool SoftwareRenderer::isNamed(const char* renderer) {
    std::string name = renderer != nullptr ? renderer : "";
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's llvmpipe and softpipe and its older "Software Rasterizer"; the software renderers
    // of other systems, which say so; and the one that comes with Windows.
    for (const char* painter : {"llvmpipe", "softpipe", "software", "gdi generic"})
        if (name.find(painter) != std::string::npos)
            return true;
    return false;
}

void SoftwareRenderer::pretend(bool software) {
    pretended = software ? 1 : 0;
}

void SoftwareRenderer::stopPretending() {
    pretended = -1;
}

} // namespace kit
