#include "Spielfeld.hpp"

#include "Resourcemanager.hpp"
#include "Zustand.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdlib>
#include <vector>

using namespace kit;

namespace wabenfall {

namespace {

// The column below-left and below-right of a cell (and above-left, above-right): even rows
// are shifted right by half a cell.
int lowerLeft(int column, int row) {
    return row % 2 == 0 ? column : column - 1;
}
int lowerRight(int column, int row) {
    return row % 2 == 0 ? column + 1 : column;
}

// The wedges between the two halves in the top and the bottom three rows.
const Zelle Wedges[] = {{6, 0},  {7, 0},  {8, 0},  {7, 1},  {8, 1},  {7, 2},
                        {6, 14}, {7, 14}, {8, 14}, {7, 13}, {8, 13}, {7, 12}};

} // namespace

sf::Vector2f cellPosition(int column, int row) {
    const int x = CellWidth * column + (row % 2 == 0 ? CellWidth / 2 : 0);
    return {static_cast<float>(x), static_cast<float>(CellHeight * row)};
}

Spielfeld::Spielfeld(Spieler& rightPlayer, Spieler& leftPlayer) : m_left(&leftPlayer), m_right(&rightPlayer) {
    const sf::Texture& texture = resources().get<sf::Texture>("Grafik/Spielfeld.png");
    m_picture.setTexture(texture);
    const int w = static_cast<int>(texture.getSize().x);
    const int h = static_cast<int>(texture.getSize().y);
    setPosition(static_cast<float>((static_cast<int>(Width) - w) / 2),
                static_cast<float>((static_cast<int>(Height) - h) / 2 + 50));
    // The picture's 2-pixel frame lies outside the cells.
    m_picture.setPosition(-2.f, -2.f);
    // Column 15 of an even row would stick out of the board.
    for (int row = 0; row < RowCount; row += 2)
        m_walls[index(ColumnCount - 1, row)] = true;
    for (const Zelle& wedge : Wedges)
        m_walls[index(wedge.column, wedge.row)] = true;
}

Spielfeld::~Spielfeld() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& cell : m_cells)
        cell.reset();
}

bool Spielfeld::inside(int column, int row) const {
    return column >= 0 && column < ColumnCount && row >= 0 && row < RowCount;
}

bool Spielfeld::isWall(int column, int row) const {
    return inside(column, row) && m_walls[index(column, row)];
}

bool Spielfeld::isFree(int column, int row) const {
    return inside(column, row) && !m_walls[index(column, row)] && !m_cells[index(column, row)];
}

Stein* Spielfeld::stone(int column, int row) const {
    return inside(column, row) ? m_cells[index(column, row)].get() : nullptr;
}

void Spielfeld::place(int column, int row, std::unique_ptr<Stein> fresh) {
    if (!isFree(column, row))
        return;
    fresh->setPosition(cellPosition(column, row));
    m_cells[index(column, row)] = std::move(fresh);
}

void Spielfeld::step() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_left->moving = false;
    m_right->moving = false;
    for (auto& cell : m_cells)
        if (cell) {
            cell->moved = false;
            cell->visited = false;
        }

    // Both directions every tick, which one first by chance, so that neither half is favoured.
    const bool leftFirst = std::rand() % 2 != 0;
    for (int pass = 0; pass < 2; ++pass) {
        const bool fromLeft = (pass == 0) == leftFirst;
        for (int i = 0; i < ColumnCount; ++i) {
            const int column = fromLeft ? i : ColumnCount - 1 - i;
            // Row 14 has nothing below it.
            for (int row = RowCount - 2; row >= 0; --row) {
                Stein* s = stone(column, row);
                if (s && !s->moved)
                    fall(column, row);
            }
        }
    }

    clearGroups();

    if (!m_left->moving)
        spawn(LeftPlayer);
    if (!m_right->moving)
        spawn(RightPlayer);
    ++m_ticks;
}

void Spielfeld::fall(int c, int r) {
    Stein* s = stone(c, r);
    const int d = s->drift;
    s->drift = NoDrift; // a steering key acts on one step only
    const int L = lowerLeft(c, r);
    const int R = lowerRight(c, r);
    const bool freeBelowLeft = L >= 0 && isFree(L, r + 1);
    const bool freeBelowRight = R < ColumnCount && isFree(R, r + 1);
    // A stone wedged between an occupied side cell and the other occupied lower cell stays.
    const bool canGoLeft = freeBelowLeft && (isFree(c - 1, r) || freeBelowRight);
    const bool canGoRight = freeBelowRight && (isFree(c + 1, r) || freeBelowLeft);

    if (r + 2 < RowCount && freeBelowLeft && freeBelowRight && isFree(c, r + 2)) {
        if (d == DriftLeft)
            moveStone(c, r, L, r + 1);
        else if (d == DriftRight)
            moveStone(c, r, R, r + 1);
        else
            moveStone(c, r, c, r + 2);
        return;
    }
    if (canGoLeft && (!canGoRight || d == DriftLeft))
        moveStone(c, r, L, r + 1);
    else if (canGoLeft && canGoRight) {
        if (d == DriftRight || (d == NoDrift && std::rand() % 2 != 0))
            moveStone(c, r, R, r + 1);
        else
            moveStone(c, r, L, r + 1);
    } else if (canGoRight)
        moveStone(c, r, R, r + 1);
}

void Spielfeld::moveStone(int c, int r, int tc, int tr) {
    std::unique_ptr<Stein>& from = m_cells[index(c, r)];
    from->moved = true;
    if (from->owner == LeftPlayer)
        m_left->moving = true;
    else if (from->owner == RightPlayer)
        m_right->moving = true;
    from->setPosition(cellPosition(tc, tr));
    m_cells[index(tc, tr)] = std::move(from);
}

void Spielfeld::clearGroups() {
    std::vector<Zelle> group;
    group.reserve(ColumnCount * RowCount);
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < RowCount; ++r) {
            Stein* start = stone(c, r);
            if (!start || start->owner != 0 || start->visited)
                continue;
            // Depth first: each cell that joins is explored before the next neighbour is tried.
            group.clear();
            start->visited = true;
            group.push_back({c, r});
            std::vector<Zelle> open{{c, r}};
            while (!open.empty()) {
                const Zelle z = open.back();
                open.pop_back();
                const int L = lowerLeft(z.column, z.row);
                const int R = lowerRight(z.column, z.row);
                const Zelle neighbours[] = {{z.column + 1, z.row}, {z.column - 1, z.row}, {R, z.row + 1},
                                            {R, z.row - 1},        {L, z.row + 1},        {L, z.row - 1}};
                for (const Zelle& n : neighbours) {
                    Stein* s = stone(n.column, n.row);
                    if (s && s->owner == 0 && !s->visited && s->colour == start->colour) {
                        s->visited = true;
                        group.push_back(n);
                        open.push_back(n);
                    }
                }
            }
            if (group.size() > 3)
                for (const Zelle& z : group)
                    m_cells[index(z.column, z.row)].reset();
        }
}

void Spielfeld::spawn(int p) {
    Spieler& player = p == RightPlayer ? *m_right : *m_left;
    const int offset = p == RightPlayer ? RightOffset : 0;
    std::array<Stein*, StonesPerPiece> entered{};
    for (int i = 0; i < StonesPerPiece; ++i) {
        const Zelle destination = FormationTable[player.formation][i].entry;
        const int column = destination.column + offset;
        if (isFree(column, destination.row)) {
            entered[i] = player.preview[i].get();
            place(column, destination.row, std::move(player.preview[i]));
        } else {
            player.lost = true;
            player.preview[i].reset();
        }
    }
    player.nextPiece(entered);
}

void Spielfeld::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    drawPicture(target, states);
    drawStones(target, states);
}

void Spielfeld::drawPicture(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_picture, states);
}

void Spielfeld::drawStones(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    std::lock_guard<std::mutex> lock(m_mutex);
    // All stones in one draw; each was given its cell's place when it entered or moved there.
    m_corners.clear();
    for (const auto& cellStone : m_cells)
        if (cellStone) {
            m_corners.resize(m_corners.size() + 4);
            cellStone->corners(&m_corners[m_corners.size() - 4]);
        }
    if (m_corners.empty())
        return;
    states.texture = &Stein::atlas();
    target.draw(m_corners.data(), m_corners.size(), sf::Quads, states);
}

} // namespace wabenfall
