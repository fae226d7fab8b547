#include "Spielfeld.hpp"

#include "Resourcemanager.hpp"
#include "Zustand.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdlib>
#include <vector>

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
    : m_links(&linkerSpieler), m_rechts(&rechterSpieler) {
    const sf::Texture& textur = resources().get<sf::Texture>("Grafik/Spielfeld.png");
    m_bild.setTexture(textur);
    const int w = static_cast<int>(textur.getSize().x);
    const int h = static_cast<int>(textur.getSize().y);
    setPosition(static_cast<float>((static_cast<int>(Breite) - w) / 2),
                static_cast<float>((static_cast<int>(Hoehe) - h) / 2 + 50));
    // The picture's 2-pixel frame lies outside the cells.
    m_bild.setPosition(-2.f, -2.f);
    // Column 15 of an even row would stick out of the board.
    for (int reihe = 0; reihe < Reihen; reihe += 2)
        m_wand[index(Spalten - 1, reihe)] = true;
    for (const Zelle& keil : Keile)
        m_wand[index(keil.spalte, keil.reihe)] = true;
}

Spielfeld::~Spielfeld() {
    std::lock_guard<std::mutex> lock(m_sperre);
    for (auto& zelle : m_zellen)
        zelle.reset();
}

bool Spielfeld::innen(int spalte, int reihe) const {
    return spalte >= 0 && spalte < Spalten && reihe >= 0 && reihe < Reihen;
}

bool Spielfeld::istWand(int spalte, int reihe) const {
    return innen(spalte, reihe) && m_wand[index(spalte, reihe)];
}

bool Spielfeld::frei(int spalte, int reihe) const {
    return innen(spalte, reihe) && !m_wand[index(spalte, reihe)] && !m_zellen[index(spalte, reihe)];
}

Stein* Spielfeld::stein(int spalte, int reihe) const {
    return innen(spalte, reihe) ? m_zellen[index(spalte, reihe)].get() : nullptr;
}

void Spielfeld::legen(int spalte, int reihe, std::unique_ptr<Stein> neu) {
    if (!frei(spalte, reihe))
        return;
    neu->setPosition(zellPosition(spalte, reihe));
    m_zellen[index(spalte, reihe)] = std::move(neu);
}

void Spielfeld::step() {
    std::lock_guard<std::mutex> lock(m_sperre);
    m_links->moving = false;
    m_rechts->moving = false;
    for (auto& zelle : m_zellen)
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
                Stein* s = stein(spalte, reihe);
                if (s && !s->moved)
                    fallen(spalte, reihe);
            }
        }
    }

    gruppenAbraeumen();

    if (!m_links->moving)
        spawn(LinkerSpieler);
    if (!m_rechts->moving)
        spawn(RechterSpieler);
    ++m_schritte;
}

void Spielfeld::fallen(int c, int r) {
    Stein* s = stein(c, r);
    const int d = s->drift;
    s->drift = KeineDrift; // a steering key acts on one step only
    const int L = links(c, r);
    const int R = rechts(c, r);
    const bool untenLinks = L >= 0 && frei(L, r + 1);
    const bool untenRechts = R < Spalten && frei(R, r + 1);
    // A stone wedged between an occupied side cell and the other occupied lower cell stays.
    const bool kannLinks = untenLinks && (frei(c - 1, r) || untenRechts);
    const bool kannRechts = untenRechts && (frei(c + 1, r) || untenLinks);

    if (r + 2 < Reihen && untenLinks && untenRechts && frei(c, r + 2)) {
        if (d == DriftLinks)
            bewegen(c, r, L, r + 1);
        else if (d == DriftRechts)
            bewegen(c, r, R, r + 1);
        else
            bewegen(c, r, c, r + 2);
        return;
    }
    if (kannLinks && (!kannRechts || d == DriftLinks))
        bewegen(c, r, L, r + 1);
    else if (kannLinks && kannRechts) {
        if (d == DriftRechts || (d == KeineDrift && std::rand() % 2 != 0))
            bewegen(c, r, R, r + 1);
        else
            bewegen(c, r, L, r + 1);
    } else if (kannRechts)
        bewegen(c, r, R, r + 1);
}

void Spielfeld::bewegen(int c, int r, int zc, int zr) {
    std::unique_ptr<Stein>& von = m_zellen[index(c, r)];
    von->moved = true;
    if (von->owner == LinkerSpieler)
        m_links->moving = true;
    else if (von->owner == RechterSpieler)
        m_rechts->moving = true;
    von->setPosition(zellPosition(zc, zr));
    m_zellen[index(zc, zr)] = std::move(von);
}

void Spielfeld::gruppenAbraeumen() {
    std::vector<Zelle> gruppe;
    gruppe.reserve(Spalten * Reihen);
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Reihen; ++r) {
            Stein* start = stein(c, r);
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
                const int L = links(z.spalte, z.reihe);
                const int R = rechts(z.spalte, z.reihe);
                const Zelle nachbarn[] = {{z.spalte + 1, z.reihe}, {z.spalte - 1, z.reihe}, {R, z.reihe + 1},
                                          {R, z.reihe - 1},        {L, z.reihe + 1},        {L, z.reihe - 1}};
                for (const Zelle& n : nachbarn) {
                    Stein* s = stein(n.spalte, n.reihe);
                    if (s && s->owner == 0 && !s->visited && s->colour == start->colour) {
                        s->visited = true;
                        gruppe.push_back(n);
                        offen.push_back(n);
                    }
                }
            }
            if (gruppe.size() > 3)
                for (const Zelle& z : gruppe)
                    m_zellen[index(z.spalte, z.reihe)].reset();
        }
}

void Spielfeld::spawn(int p) {
    Spieler& spieler = p == RechterSpieler ? *m_rechts : *m_links;
    const int versatz = p == RechterSpieler ? RechterVersatz : 0;
    std::array<Stein*, SteineJeTeil> eingetreten{};
    for (int i = 0; i < SteineJeTeil; ++i) {
        const Zelle ziel = FormationTabelle[spieler.formation][i].eintritt;
        const int spalte = ziel.spalte + versatz;
        if (frei(spalte, ziel.reihe)) {
            eingetreten[i] = spieler.preview[i].get();
            legen(spalte, ziel.reihe, std::move(spieler.preview[i]));
        } else {
            spieler.lost = true;
            spieler.preview[i].reset();
        }
    }
    spieler.nextPiece(eingetreten);
}

void Spielfeld::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    bildZeichnen(target, states);
    steineZeichnen(target, states);
}

void Spielfeld::bildZeichnen(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_bild, states);
}

void Spielfeld::steineZeichnen(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    std::lock_guard<std::mutex> lock(m_sperre);
    // All stones in one draw; each was given its cell's place when it entered or moved there.
    m_ecken.clear();
    for (const auto& stein : m_zellen)
        if (stein) {
            m_ecken.resize(m_ecken.size() + 4);
            stein->ecken(&m_ecken[m_ecken.size() - 4]);
        }
    if (m_ecken.empty())
        return;
    states.texture = &Stein::atlas();
    target.draw(m_ecken.data(), m_ecken.size(), sf::Quads, states);
}
