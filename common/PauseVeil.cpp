#include "PauseVeil.hpp"

#include "Utf8.hpp"

namespace kit {

const sf::Color PauseVeil::VeilColour(0, 0, 0, 128); // the scene stays plain to see through it

namespace {
const sf::Color WordColour = sf::Color::White;
} // namespace

PauseVeil::PauseVeil(sf::Vector2u sceneSize, const sf::Font& font, unsigned characterSize,
                     unsigned antialiasing, sf::FloatRect veiled)
    : m_sceneSize(sceneSize), m_antialiasing(antialiasing), m_word(utf8("Pause"), font, characterSize) {
    if (veiled.width <= 0.f || veiled.height <= 0.f)
        veiled = sf::FloatRect(0.f, 0.f, static_cast<float>(sceneSize.x), static_cast<float>(sceneSize.y));
    m_veil.setSize(sf::Vector2f(veiled.width, veiled.height));
    m_veil.setPosition(veiled.left, veiled.top);
    m_veil.setFillColor(VeilColour);
    m_word.setFillColor(WordColour);
    // Centred by what the letters cover, not by the line's height.
    const sf::FloatRect letters = m_word.getLocalBounds();
    m_word.setOrigin(letters.left + letters.width / 2.f, letters.top + letters.height / 2.f);
    m_word.setPosition(veiled.left + veiled.width / 2.f, veiled.top + veiled.height / 2.f);
}

void PauseVeil::renew() {
    m_canvasMade = false;
    m_canvasRefused = false;
    m_painted = false;
}

void PauseVeil::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    target.draw(m_veil, states);
    target.draw(m_word, states);
}

void PauseVeil::lay(sf::RenderTarget& target, const std::function<void(sf::RenderTarget&)>& scene,
                    WindowCopy* copy) {
    if (!m_canvasMade && !m_canvasRefused) {
        // Made at the first pause, not before: most games are played without one.
        m_canvasMade =
            m_canvas.create(m_sceneSize.x, m_sceneSize.y, sf::ContextSettings(0, 0, m_antialiasing));
        m_canvasRefused = !m_canvasMade;
        if (m_canvasMade)
            m_picture.setTexture(m_canvas.getTexture(), true);
    }
    if (!m_canvasMade) {
        scene(target);
        target.draw(*this);
        return;
    }
    if (!m_painted) {
        m_canvas.clear(sf::Color::Black);
        scene(m_canvas);
        m_canvas.draw(*this);
        m_canvas.display();
        m_painted = true;
        ++m_paintings;
        m_painting = WindowCopy::newPainting();
    }
    // Painted onto opaque black, the picture is opaque all over: it replaces what lies below.
    if (copy && copy->lay(target, m_canvas.getTexture(), m_painting))
        return;
    target.draw(m_picture, sf::RenderStates(sf::BlendNone));
}

} // namespace kit
