#include "PassThroughShader.hpp"

#include <SFML/Graphics/Shader.hpp>

namespace kit {

namespace {
// The texel under each pixel, nothing else.
const char* const TexelAsItIs = "uniform sampler2D source;\n"
                                "void main() { gl_FragColor = texture2D(source, gl_TexCoord[0].xy); }\n";

struct Compiled {
    Compiled() {
        if (sf::Shader::isAvailable() && shader.loadFromMemory(TexelAsItIs, sf::Shader::Fragment)) {
            shader.setUniform("source", sf::Shader::CurrentTexture);
            made = true;
        }
    }
    sf::Shader shader;
    bool made = false;
};
} // namespace

const sf::Shader* PassThroughShader::get() {
    // Kept to the end of the program, as the resource cache keeps its textures.
    static const Compiled compiled;
    return compiled.made ? &compiled.shader : nullptr;
}

} // namespace kit
