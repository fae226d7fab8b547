#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstdint>

namespace wabenfall {

// Drift values: how a steering key asks the stone's next falling step to go.
constexpr int NoDrift = 0;
constexpr int DriftRight = 1;
constexpr int DriftLeft = 2;

constexpr int Colours = 5;

// One hexagonal stone in one of five colours. While it belongs to a player's next or current
// piece its owner is that player's number; once it has come to rest its owner is 0.
class Stein : public sf::Drawable, public sf::Transformable {
public:
    // The colour is drawn with rand() % 5.
    explicit Stein(int owner);
    // A stone of a given colour, for tests and for the preview of a known piece.
    Stein(int owner, std::uint8_t colour);

    bool moved = false;   // moved in the current tick
    bool visited = false; // collected into a group in the current tick
    std::uint8_t colour = 0;
    int drift = NoDrift;
    int owner = 0;

    // Loads the five stone pictures, on the thread that draws.
    static void loadTextures();

    // The five pictures side by side in one texture, so that a whole board of stones is one
    // draw (many small draws cost a software renderer far more than their pixels). Built on
    // the thread that draws, the first time it is asked for.
    static const sf::Texture& atlas();
    // The stone's four corners at its position, with its picture's part of the atlas.
    void corners(sf::Vertex* quad) const;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    sf::Sprite m_sprite;
};

} // namespace wabenfall
