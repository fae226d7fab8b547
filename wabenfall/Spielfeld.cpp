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
int links(int spalte, int reihe) {
    return reihe % 2 == 0 ? spalte : spalte - 1;
}
int rechts(int spalte, int reihe) {
    return reihe % 2 == 0 ? spalte + 1 : spalte;
}

// The wedges between the two halves in the top and the bottom three rows.
const Zelle Keile[] = {{6, 0},  {7, 0},  {8, 0},  {7, 1},  {8, 1},  {7, 2},
                       {6, 14}, {7, 14}, {8, 14}, {7, 13}, {8, 13}, {7, 12}};

} // namespace

sf::Vector2f zellPosition(int spalte, int reihe) {
    const int x = ZellBreite * spalte + (reihe % 2 == 0 ? ZellBreite / 2 : 0);
    return {static_cast<float>(x), static_cast<float>(ZellHoehe * reihe)};
}

Spielfeld::Spielfeld(Spieler& rechterSpieler, Spieler& linkerSpieler)
    : m_left(&linkerSpieler), m_right(&rechterSpieler) {
    const sf::Texture& textur = resources().get<sf::Texture>("Grafik/Spielfeld.png");
    m_picture.setTexture(textur);
    const int w = static_cast<int>(textur.getSize().x);
    const int h = static_cast<int>(textur.getSize().y);
    setPosition(static_cast<float>((static_cast<int>(Breite) - w) / 2),
                static_cast<float>((static_cast<int>(Hoehe) - h) / 2 + 50));
    // The picture's 2-pixel frame lies outside the cells.
    m_picture.setPosition(-2.f, -2.f);
    // Column 15 of an even row would stick out of the board.
    for (int reihe = 0; reihe < Reihen; reihe += 2)
        m_walls[index(Spalten - 1, reihe)] = true;
    for (const Zelle& keil : Keile)
        m_walls[index(keil.column, keil.row)] = true;
}

Spielfeld::~Spielfeld() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& zelle : m_cells)
        zelle.reset();
}

bool Spielfeld::inside(int spalte, int reihe) const {
    return spalte >= 0 && spalte < Spalten && reihe >= 0 && reihe < Reihen;
}

bool Spielfeld::isWall(int spalte, int reihe) const {
    return inside(spalte, reihe) && m_walls[index(spalte, reihe)];
}

bool Spielfeld::isFree(int spalte, int reihe) const {
    return inside(spalte, reihe) && !m_walls[index(spalte, reihe)] && !m_cells[index(spalte, reihe)];
}

Stein* Spielfeld::stone(int spalte, int reihe) const {
    return inside(spalte, reihe) ? m_cells[index(spalte, reihe)].get() : nullptr;
}

void Spielfeld::place(int spalte, int reihe, std::unique_ptr<Stein> neu) {
    if (!isFree(spalte, reihe))
        return;
    neu->setPosition(zellPosition(spalte, reihe));
    m_cells[index(spalte, reihe)] = std::move(neu);
}

void Spielfeld::step() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_left->moving = false;
    m_right->moving = false;
    for (auto& zelle : m_cells)
        if (zelle) {
            zelle->moved = false;
            zelle->visited = false;
        }

    // Both directions every tick, which one first by chance, so that neither half is favoured.
    const bool linksZuerst = std::rand() % 2 != 0;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const bool vonLinks = (durchgang == 0) == linksZuerst;
        for (int i = 0; i < Spalten; ++i) {
            const int spalte = vonLinks ? i : Spalten - 1 - i;
            // Row 14 has nothing below it.
            for (int reihe = Reihen - 2; reihe >= 0; --reihe) {
                Stein* s = stone(spalte, reihe);
                if (s && !s->moved)
                    fall(spalte, reihe);
            }
        }
    }

    clearGroups();

    if (!m_left->moving)
        spawn(LinkerSpieler);
    if (!m_right->moving)
        spawn(RechterSpieler);
    ++m_ticks;
}

void Spielfeld::fall(int c, int r) {
    Stein* s = stone(c, r);
    const int d = s->drift;
    s->drift = KeineDrift; // a steering key acts on one step only
    const int L = links(c, r);
    const int R = rechts(c, r);
    const bool untenLinks = L >= 0 && isFree(L, r + 1);
    const bool untenRechts = R < Spalten && isFree(R, r + 1);
    // A stone wedged between an occupied side cell and the other occupied lower cell stays.
    const bool kannLinks = untenLinks && (isFree(c - 1, r) || untenRechts);
    const bool kannRechts = untenRechts && (isFree(c + 1, r) || untenLinks);

    if (r + 2 < Reihen && untenLinks && untenRechts && isFree(c, r + 2)) {
        if (d == DriftLinks)
            moveStone(c, r, L, r + 1);
        else if (d == DriftRechts)
            moveStone(c, r, R, r + 1);
        else
            moveStone(c, r, c, r + 2);
        return;
    }
    if (kannLinks && (!kannRechts || d == DriftLinks))
        moveStone(c, r, L, r + 1);
    else if (kannLinks && kannRechts) {
        if (d == DriftRechts || (d == KeineDrift && std::rand() % 2 != 0))
            moveStone(c, r, R, r + 1);
        else
            moveStone(c, r, L, r + 1);
    } else if (kannRechts)
        moveStone(c, r, R, r + 1);
}

void Spielfeld::moveStone(int c, int r, int zc, int zr) {
    std::unique_ptr<Stein>& von = m_cells[index(c, r)];
    von->moved = true;
    if (von->owner == LinkerSpieler)
        m_left->moving = true;
    else if (von->owner == RechterSpieler)
        m_right->moving = true;
    von->setPosition(zellPosition(zc, zr));
    m_cells[index(zc, zr)] = std::move(von);
}

void Spielfeld::clearGroups() {
    std::vector<Zelle> gruppe;
    gruppe.reserve(Spalten * Reihen);
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Reihen; ++r) {
            Stein* start = stone(c, r);
            if (!start || start->owner != 0 || start->visited)
                continue;
            // Depth first: each cell that joins is explored before the next neighbour is tried.
            gruppe.clear();
            start->visited = true;
            gruppe.push_back({c, r});
            std::vector<Zelle> offen{{c, r}};
            while (!offen.empty()) {
                const Zelle z = offen.back();
                offen.pop_back();
                const int L = links(z.column, z.row);
                const int R = rechts(z.column, z.row);
                const Zelle nachbarn[] = {{z.column + 1, z.row}, {z.column - 1, z.row}, {R, z.row + 1},
                                          {R, z.row - 1},        {L, z.row + 1},        {L, z.row - 1}};
                for (const Zelle& n : nachbarn) {
                    Stein* s = stone(n.column, n.row);
                    if (s && s->owner == 0 && !s->visited && s->colour == start->colour) {
                        s->visited = true;
                        gruppe.push_back(n);
                        offen.push_back(n);
                    }
                }
            }
            if (gruppe.size() > 3)
                for (const Zelle& z : gruppe)
                    m_cells[index(z.column, z.row)].reset();
        }
}

void Spielfeld::spawn(int p) {
    Spieler& spieler = p == RechterSpieler ? *m_right : *m_left;
    const int versatz = p == RechterSpieler ? RechterVersatz : 0;
    std::array<Stein*, SteineJeTeil> eingetreten{};
    for (int i = 0; i < SteineJeTeil; ++i) {
        const Zelle ziel = FormationTabelle[spieler.formation][i].entry;
        const int spalte = ziel.column + versatz;
        if (isFree(spalte, ziel.row)) {
            eingetreten[i] = spieler.preview[i].get();
            place(spalte, ziel.row, std::move(spieler.preview[i]));
        } else {
            spieler.lost = true;
            spieler.preview[i].reset();
        }
    }
    spieler.nextPiece(eingetreten);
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
    for (const auto& stein : m_cells)
        if (stein) {
            m_corners.resize(m_corners.size() + 4);
            stein->corners(&m_corners[m_corners.size() - 4]);
        }
    if (m_corners.empty())
        return;
    states.texture = &Stein::atlas();
    target.draw(m_corners.data(), m_corners.size(), sf::Quads, states);
}

} // namespace wabenfall
