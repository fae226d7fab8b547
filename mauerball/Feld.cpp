#include "Feld.hpp"

#include "Leveldatei.hpp"
#include "PassThroughShader.hpp"
#include "Resourcemanager.hpp"
#include "SoftwareRenderer.hpp"
#include "WindowCopy.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

using namespace kit;

namespace mauerball {

namespace {
const float GridLeft = 167.f; // the grid's top-left corner in the window
const float GridTop = 129.f;
const float PitchX = 46.f; // from one cell to the next
const float PitchY = 34.f;
const unsigned CanvasWidth = 1024; // the window
const unsigned CanvasHeight = 768;
static_assert(Feld::Columns == LevelColumns && Feld::Rows == LevelRows, "a level file fills the whole field");
} // namespace

Feld::Feld()
    : m_vanishSound(resources().get<sf::SoundBuffer>("Sound/Verschwindet.wav")),
      m_backdrop(resources().get<sf::Texture>("Grafik/Hintergrund.png")) {
    m_canvasMade = m_canvas.create(CanvasWidth, CanvasHeight);
    m_canvasSprite.setTexture(m_canvas.getTexture(), true);
    // The backdrop from the start, also for a game that begins with no level to load.
    redraw();
}

sf::Vector2f Feld::cellPosition(int column, int row) {
    return sf::Vector2f(GridLeft + PitchX * static_cast<float>(column),
                        GridTop + PitchY * static_cast<float>(row));
}

void Feld::load(std::istream& level) {
    for (auto& column : cells)
        for (auto& brick : column)
            brick.reset();

    const Cells read = readLevel(level);
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            if (read[c][r] == 0)
                continue;
            cells[c][r] = std::make_unique<Stein>(read[c][r]);
            cells[c][r]->setPosition(cellPosition(c, r));
        }
    redraw();
}

std::int16_t Feld::hit(std::uint8_t column, std::uint8_t row) {
    std::unique_ptr<Stein>& brick = cells[column][row];
    if (!brick || brick->kind() == KindF)
        return 0;
    const std::int16_t change = brick->kind() == KindP ? 1 : -1;
    const sf::FloatRect where = brick->getBounds();
    brick.reset();
    // One sound for the field: a second vanishing brick starts it again.
    m_vanishSound.play();
    erase(where);
    return change;
}

bool Feld::anyOfKind(int kind) const {
    for (const auto& column : cells)
        for (const auto& brick : column)
            if (brick && brick->kind() == kind)
                return true;
    return false;
}

void Feld::redraw() {
    m_canvas.clear(sf::Color::Black);
    m_canvas.draw(m_backdrop);
    for (const auto& column : cells)
        for (const auto& brick : column)
            if (brick)
                m_canvas.draw(*brick, sf::RenderStates::Default);
    m_canvas.display();
    ++m_repaints;
    m_painting = WindowCopy::newPainting();
}

void Feld::erase(const sf::FloatRect& where) {
    for (const auto& column : cells)
        for (const auto& brick : column)
            if (brick && brick->getBounds().intersects(where)) {
                redraw();
                return;
            }
    // As redraw() leaves it: black, then the backdrop blended over it, as far as it reaches.
    sf::RectangleShape black(sf::Vector2f(where.width, where.height));
    black.setPosition(where.left, where.top);
    black.setFillColor(sf::Color::Black);
    m_canvas.draw(black, sf::RenderStates(sf::BlendNone));
    const sf::Vector2u backdropSize = m_backdrop.getTexture()->getSize();
    sf::IntRect patch;
    if (sf::IntRect(where).intersects(
            sf::IntRect(0, 0, static_cast<int>(backdropSize.x), static_cast<int>(backdropSize.y)), patch)) {
        sf::Sprite backdrop(*m_backdrop.getTexture(), patch);
        backdrop.setPosition(static_cast<float>(patch.left), static_cast<float>(patch.top));
        m_canvas.draw(backdrop);
    }
    m_canvas.display();
    ++m_repaints;
    m_painting = WindowCopy::newPainting();
}

void Feld::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    // The canvas is opaque: it replaces what is below instead of being blended over it.
    states.blendMode = sf::BlendNone;
    // A software renderer lays its texels as they are; a graphics card draws the plain way.
    if (SoftwareRenderer::drawsInto(target))
        states.shader = PassThroughShader::get();
    target.draw(m_canvasSprite, states);
}

} // namespace mauerball
