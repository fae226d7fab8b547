#pragma once

namespace sf {
class Shader;
}

namespace kit {

// A fragment shader that lays a texture's texels as they are. The fixed pipeline also weighs
// each texel by the vertices' colour (white): a software renderer pays for that in every pixel
// it lays, every frame. Only for a software renderer (SoftwareRenderer); a graphics card draws
// the plain way.
class PassThroughShader {
public:
    // The one shader of the program, compiled at the first call; none where the renderer has
    // no shaders (the fixed pipeline lays the same pixels). From the thread that draws.
    static const sf::Shader* get();
};

} // namespace kit
