#pragma once

#include <SFML/Graphics/Shader.hpp>

namespace kit {

// A fragment shader that lays a texture's texels as they are. The fixed pipeline also weighs
// each texel by the vertices' colour (white): a software renderer pays for that in every pixel
// it lays, every frame. Only for a software renderer (SoftwareRenderer); a graphics card draws
// the plain way.
class PassThroughShader {
public:
    PassThroughShader();
    PassThroughShader(const PassThroughShader&) = delete;
    PassThroughShader& operator=(const PassThroughShader&) = delete;

    // None where the renderer has no shaders: the fixed pipeline lays the same pixels.
    const sf::Shader* get() const { return m_made ? &m_shader : nullptr; }

private:
    sf::Shader m_shader;
    bool m_made = false;
};

} // namespace kit
