#include "PassThroughShader.hpp"

namespace kit {

namespace {
// The texel under each pixel, nothing else.
const char* const TexelAsItIs = "uniform sampler2D source;\n"
                                "void main() { gl_FragColor = texture2D(source, gl_TexCoord[0].xy); }\n";
} // namespace

PassThroughShader::PassThroughShader() {
    if (sf::Shader::isAvailable() && m_shader.loadFromMemory(TexelAsItIs, sf::Shader::Fragment)) {
        m_shader.setUniform("source", sf::Shader::CurrentTexture);
        m_made = true;
    }
}

} // namespace kit
