#include "Feld.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cctype>

namespace {
const float GridLeft = 167.f; // the grid's top-left corner in the window
const float GridTop = 129.f;
const float PitchX = 46.f; // from one cell to the next
const float PitchY = 34.f;
const unsigned CanvasWidth = 1024; // the window
const unsigned CanvasHeight = 768;
// A level file is looked at no further than this, however much whitespace it holds.
const long ReadLimit = 1 << 20;
const int NoCell = std::char_traits<char>::eof();

// The next cell character, whitespace skipped wherever it stands; NoCell at the end of the
// file or of what is looked at.
int nextCell(std::istream& in, long& looked) {
    while (looked < ReadLimit) {
        const int ch = in.get();
        ++looked;
        if (ch == NoCell || !std::isspace(ch))
            return ch;
    }
    return NoCell;
}

// The brick a cell character stands for, 0 for an empty cell.
int kindOf(int ch) {
    switch (ch) {
    case 'F':
        return KindF;
    case 'P':
        return KindP;
    case 'N':
        return KindN;
    default:
        return 0;
    }
}
} // namespace

Feld::Feld()
    : m_vanishSound(resources().get<sf::SoundBuffer>("Sound/Verschwindet.wav")),
      m_backdrop(resources().get<sf::Texture>("Grafik/Hintergrund.png")) {
    m_canvas.create(CanvasWidth, CanvasHeight);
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

    // A file that ends early leaves the remaining cells empty.
    long looked = 0;
    for (int i = 0; i < Rows * Columns; ++i) {
        const int kind = kindOf(nextCell(level, looked));
        if (kind == 0)
            continue;
        const int c = i % Columns;
        const int r = i / Columns;
        cells[c][r] = std::make_unique<Stein>(kind);
        cells[c][r]->setPosition(cellPosition(c, r));
    }
    redraw();
}

std::int16_t Feld::hit(std::uint8_t column, std::uint8_t row) {
    std::unique_ptr<Stein>& brick = cells[column][row];
    if (!brick || brick->kind() == KindF)
        return 0;
    const std::int16_t change = brick->kind() == KindP ? 1 : -1;
    brick.reset();
    // One sound for the field: a second vanishing brick starts it again.
    m_vanishSound.play();
    redraw();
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
}

void Feld::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    // The canvas is opaque: it replaces what is below instead of being blended over it.
    states.blendMode = sf::BlendNone;
    target.draw(m_canvasSprite, states);
}
