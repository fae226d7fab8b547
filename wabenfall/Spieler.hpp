#pragma once

#include "Stein.hpp"

#include <SFML/Graphics/Text.hpp>

#include <array>
#include <cstdint>
#include <memory>

namespace wabenfall {

constexpr int StonesPerPiece = 4;
constexpr int FormationCount = 7;
constexpr int RightPlayer = 1; // plays the right half, steers with the arrow keys
constexpr int LeftPlayer = 2;  // plays the left half, steers with A and S

// The right player's stones enter this many columns further right than the left player's.
constexpr int RightOffset = 7;

struct Zelle {
    int column;
    int row;
};

// Where stone i of a formation is drawn in the preview, relative to its centre, and the
// board cell where the left player's stone enters.
struct FormationStone {
    sf::Vector2f preview;
    Zelle entry;
};

extern const std::array<std::array<FormationStone, StonesPerPiece>, FormationCount> FormationTable;

// One of the two players: the next piece shown as a preview above its half, the current piece
// it steers (stones the board owns), and "Verloren" once a piece could not enter.
class Spieler : public sf::Drawable, public sf::Transformable {
public:
    explicit Spieler(int number);

    const int number;
    bool lost = false;
    std::uint8_t formation = 0;
    std::array<std::unique_ptr<Stein>, StonesPerPiece> preview;
    std::array<Stein*, StonesPerPiece> current{};
    bool moving = false;

    // The stones that have just entered the board become the current piece (an entry is empty
    // when its stone could not enter); the previous current piece settles; a new preview is
    // drawn: the formation first, then the colours of stones 0 to 3.
    void nextPiece(const std::array<Stein*, StonesPerPiece>& entered = {});

    // The steering keys of one frame. Left first: left turns a right drift off and otherwise
    // steers left; right turns a left drift off and otherwise steers right.
    void steer(bool left, bool right);

    // Where the preview's centre stands in the window.
    sf::Vector2f previewOrigin() const { return m_previewOrigin; }
    const sf::Text& lostText() const { return m_lostText; }

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    sf::Text m_lostText;
    sf::Vector2f m_previewOrigin;
};

} // namespace wabenfall
