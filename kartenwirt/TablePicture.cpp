#include "TablePicture.hpp"

#include <SFML/Graphics/Texture.hpp>

namespace kartenwirt {

namespace {
constexpr unsigned Antialiasing = 4; // as the window's, so the cards' edges look the same
constexpr unsigned WindowWidth = 800;
constexpr unsigned WindowHeight = 600;
constexpr sf::Uint8 Opaque = 255;
} // namespace

bool TablePicture::coversWholly(const sf::Sprite& background) {
    const sf::Texture* texture = background.getTexture();
    if (!texture || background.getPosition() != sf::Vector2f(0.f, 0.f) ||
        background.getTextureRect() != sf::IntRect(0, 0, static_cast<int>(texture->getSize().x),
                                                   static_cast<int>(texture->getSize().y)) ||
        texture->getSize().x < WindowWidth || texture->getSize().y < WindowHeight)
        return false;
    const sf::Image pixels = texture->copyToImage();
    const sf::Uint8* pixel = pixels.getPixelsPtr();
    const std::size_t count = static_cast<std::size_t>(pixels.getSize().x) * pixels.getSize().y;
    for (std::size_t i = 0; i < count; ++i)
        if (pixel[4 * i + 3] != Opaque)
            return false;
    return true;
}

TablePicture::Look TablePicture::lookOf(const Spieltisch& table) {
    Look look;
    look.reserve(Spieltisch::DeckSize);
    for (const Karte* card : table.pile)
        look.emplace_back(card, card->getTexture());
    for (const Karte* card : table.compiHand)
        look.emplace_back(card, card->getTexture());
    for (const Karte* card : table.playerHand)
        look.emplace_back(card, card->getTexture());
    return look;
}

void TablePicture::update(const sf::Sprite& background, const Spieltisch& table, bool withCards) {
    if (!withCards || m_failed)
        return;
    if (current(table))
        return;
    if (!m_ready) {
        // Made when the cards first come out, so the pub's first frame does not wait for it.
        const sf::FloatRect window = background.getGlobalBounds();
        const unsigned width = window.width > 0.f ? static_cast<unsigned>(window.width) : 800u;
        const unsigned height = window.height > 0.f ? static_cast<unsigned>(window.height) : 600u;
        if (!m_canvas.create(width, height, sf::ContextSettings(0, 0, Antialiasing))) {
            m_failed = true;
            return;
        }
        m_picture.setTexture(m_canvas.getTexture(), true);
    }
    m_canvas.clear(sf::Color::Black);
    m_canvas.draw(background);
    table.draw(m_canvas);
    m_canvas.display();
    m_ready = true;
    m_paintedLook = lookOf(table);
}

void TablePicture::draw(sf::RenderTarget& target, const sf::Sprite& background, sf::BlendMode backgroundBlend,
                        const Spieltisch& table, bool withCards) const {
    if (withCards && current(table)) {
        // Painted onto opaque black, every pixel of the picture is opaque.
        target.draw(m_picture, sf::RenderStates(sf::BlendNone));
        return;
    }
    target.draw(background, sf::RenderStates(backgroundBlend));
    if (withCards)
        table.draw(target);
}

} // namespace kartenwirt
