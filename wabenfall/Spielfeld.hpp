#pragma once

#include "Spieler.hpp"
#include "Stein.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace wabenfall {

constexpr int ColumnCount = 16;
constexpr int RowCount = 15;
constexpr int CellWidth = 28;  // horizontal pitch; even rows are shifted by half of it
constexpr int CellHeight = 24; // vertical pitch

// Where the stone of a cell is drawn, relative to the board.
sf::Vector2f cellPosition(int column, int row);

// The shared hexagonal board: 16 x 15 cells in offset rows, a few wall cells, and the stones
// lying in it. Every tick lets each stone fall or slide one step on its own, clears groups of
// four or more settled stones of one colour, and brings in the next piece of every player
// whose stones have all come to rest. One lock guards the cells, the stones and the players'
// current pieces.
class Spielfeld : public sf::Drawable, public sf::Transformable {
public:
    // right is player 1, left player 2; the board keeps pointers to both.
    Spielfeld(Spieler& right, Spieler& left);
    ~Spielfeld() override;

    Spielfeld(const Spielfeld&) = delete;
    Spielfeld& operator=(const Spielfeld&) = delete;

    // One tick: falling, clearing, spawning. Takes the lock itself.
    void step();
    // How many ticks the board has had: a picture of the board is out of date once this moved.
    unsigned ticks() const { return m_ticks; }

    // Puts player p's preview stones onto the board; a blocked cell loses the game for p.
    // Called by the tick, under the lock.
    void spawn(int p);

    // The board's picture alone, and the stones alone: a program that lays the unchanging
    // picture into its background once draws only the stones each frame. draw does both.
    void drawPicture(sf::RenderTarget& target, sf::RenderStates states = sf::RenderStates::Default) const;
    void drawStones(sf::RenderTarget& target, sf::RenderStates states = sf::RenderStates::Default) const;

    // Held by the tick, by draw and by the main thread while it steers.
    std::mutex& mutex() const { return m_mutex; }

    // The cells, for the tick and for tests; callers hold the lock while the tick thread runs.
    bool inside(int column, int row) const;
    bool isWall(int column, int row) const;
    bool isFree(int column, int row) const; // inside, no wall, no stone
    Stein* stone(int column, int row) const;
    void place(int column, int row, std::unique_ptr<Stein> cellStone);

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    static int index(int column, int row) { return column * RowCount + row; }
    void fall(int column, int row);
    void clearGroups();
    void moveStone(int column, int row, int targetColumn, int targetRow);

    sf::Sprite m_picture;
    std::array<std::unique_ptr<Stein>, ColumnCount * RowCount> m_cells; // column by column
    std::array<bool, ColumnCount * RowCount> m_walls{};
    Spieler* m_left;
    Spieler* m_right;
    mutable std::mutex m_mutex;
    mutable std::vector<sf::Vertex> m_corners; // the stones of one frame, reused from frame to frame
    std::atomic<unsigned> m_ticks{0};          // counted by the tick thread, read by the main thread
};

} // namespace wabenfall
