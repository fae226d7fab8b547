#pragma once

#include "Stein.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <array>
#include <cstdint>
#include <istream>
#include <memory>

namespace mauerball {

// The 15 x 15 bricks of the current level. They are painted into one canvas of window size,
// repainted only when a level loads or a brick vanishes, so a frame lays the whole field down
// as one sprite instead of up to 225. The canvas holds the backdrop too: the window is then
// filled once per frame, not once for the backdrop and again for the bricks.
class Feld : public sf::Drawable {
public:
    static constexpr int Columns = 15;
    static constexpr int Rows = 15;

    Feld();
    Feld(const Feld&) = delete;
    Feld& operator=(const Feld&) = delete;

    // Where the brick of cell [column][row] stands: the grid of 46 x 34 pixels centred in
    // the window.
    static sf::Vector2f cellPosition(int column, int row);

    // Fills the field from a level: 225 cell characters in reading order, whitespace skipped
    // wherever it stands. "F", "P" and "N" are bricks, any other character an empty cell;
    // cells the file does not reach are empty, and nothing after the 225th cell is read.
    void load(std::istream& level);

    // The ball struck the brick of this cell: a P or an N brick vanishes with the vanish
    // sound and the canvas shows the backdrop where it stood; an F brick stays. Returns the
    // change of the score.
    std::int16_t hit(std::uint8_t column, std::uint8_t row);

    // Repaints the canvas from the cells.
    void redraw();

    // The brick of a cell, or nothing.
    const Stein* cell(int column, int row) const { return cells[column][row].get(); }
    bool anyOfKind(int kind) const;

    // True when the canvas exists: the field then paints every pixel of the window, opaque,
    // and nothing of an earlier frame can show through it.
    bool coversWindow() const { return m_canvasMade; }

    // How often the canvas has been painted so far, wholly or where a brick vanished.
    unsigned repaints() const { return m_repaints; }
    // The canvas as it is now, and the number its last painting took (kit::WindowCopy): the
    // window's owner may lay it into the window by the window's copy instead of drawing the field.
    const sf::Texture& canvas() const { return m_canvas.getTexture(); }
    unsigned painting() const { return m_painting; }
    const sf::Sound& vanishSound() const { return m_vanishSound; }

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Paints the backdrop over a vanished brick's rectangle, as a whole repaint would leave it
    // there; a whole repaint of up to 225 bricks would cost a frame its time. Only where no
    // other brick reaches into the rectangle; otherwise the whole canvas is repainted.
    void erase(const sf::FloatRect& where);

    sf::Sound m_vanishSound;
    sf::Sprite m_backdrop;
    sf::RenderTexture m_canvas;
    sf::Sprite m_canvasSprite;
    std::array<std::array<std::unique_ptr<Stein>, Rows>, Columns> cells;
    unsigned m_repaints = 0;
    unsigned m_painting = 0;
    bool m_canvasMade = false;
};

} // namespace mauerball
