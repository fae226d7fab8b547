#pragma once

#include "Ball.hpp"
#include "Feld.hpp"
#include "Schlaeger.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace mauerball {

// Roles of the four paddles in Spiel::paddles.
constexpr int TopPaddle = 0;    // lies flat along the top edge
constexpr int LeftPaddle = 1;   // stands upright along the left edge
constexpr int BottomPaddle = 2; // flat along the bottom edge
constexpr int RightPaddle = 3;  // upright along the right edge

// A cell of the field, column and row.
struct Zelle {
    int column;
    int row;
    bool operator==(const Zelle& other) const { return column == other.column && row == other.row; }
};

// The score after a change, held at the limits of its 16 bits instead of wrapping round.
std::int16_t addToScore(std::int16_t score, int change);

// Where each paddle heads for with the mouse at (mx, my), in the order [0] top, [1] left,
// [2] bottom, [3] right: the flat ones along the top and bottom edges, clear of the upright
// ones' room, the upright ones along the side edges.
std::array<sf::Vector2f, 4> paddleTargets(sf::Vector2i mouse);

// The brick the ball's bounds overlap most (overlap width plus height), walking the cells
// column by column from the left, each from the top; a tie keeps the earlier cell.
std::optional<Zelle> chooseBrick(const Feld& field, const sf::FloatRect& ball);

// One game: the ball, the four paddles and the field, the level played and the score won.
// It reads the saved level when it is made, and saves it when the level changes and when it
// goes.
class Spiel : public sf::Drawable {
public:
    // A frame longer than this is played in equal steps no longer than it, so the ball
    // cannot fly through a paddle, a brick or out of the window in one go.
    static constexpr float LongestStep = 1.f / 60.f;
    // The most game one frame plays: after a stall (the window dragged, the machine
    // suspended) the rest is dropped, so a stall costs what a short hitch costs.
    static constexpr float LongestFrame = 0.25f;

    Spiel();
    ~Spiel() override;
    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;

    // One frame of the rules, dt seconds long (at most LongestFrame of it played), with the
    // mouse at this window position (not clamped to the window).
    void update(float dt, const sf::Vector2i& mouse);

    // Loads the level file for level: a countdown begins and the ball waits at its start;
    // without a file the game is through.
    void loadLevel();

    // What moves over the field: the ball, then the four paddles with these states. Drawing
    // the game is the field, then this; a window that lays the field by its own copy
    // (kit::WindowCopy) draws this over it.
    void drawOverField(sf::RenderTarget& target, sf::RenderStates states = sf::RenderStates::Default) const;

    // The status file and a level's file, in the level folder.
    static std::string statusPath();
    static std::string levelPath(std::uint16_t level);

    Ball ball;
    std::array<Schläger, 4> paddles;
    Feld field;
    std::uint16_t level = 0; // counted from 0, shown as stored
    std::int16_t score = 0;  // carried from level to level, never saved

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // The rules of one step of at most LongestStep (a frame's whole time when it is short).
    void step(float dt, const sf::Vector2i& mouse);
    void steerPaddles(const sf::Vector2i& mouse, float dt);
    void paddleContacts();
    void brickContact();
    void levelEnd();
};

} // namespace mauerball
