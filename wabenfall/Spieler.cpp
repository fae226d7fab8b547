#include "Spieler.hpp"

#include "Resourcemanager.hpp"
#include "Utf8.hpp"
#include "Zustand.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdlib>

using namespace kit;

namespace wabenfall {

const std::array<std::array<Formationsstein, SteineJeTeil>, Formationen> FormationTabelle = {{
    // straight row
    {{{{-42, 0}, {2, 0}}, {{-14, 0}, {3, 0}}, {{14, 0}, {4, 0}}, {{42, 0}, {5, 0}}}},
    // arch
    {{{{-28, 24}, {3, 1}}, {{-14, 0}, {3, 0}}, {{14, 0}, {4, 0}}, {{28, 24}, {5, 1}}}},
    // zigzag, ending high
    {{{{-21, 24}, {3, 1}}, {{-7, 0}, {3, 0}}, {{7, 24}, {4, 1}}, {{21, 0}, {4, 0}}}},
    // zigzag, ending low
    {{{{-21, 0}, {3, 0}}, {{-7, 24}, {4, 1}}, {{7, 0}, {4, 0}}, {{21, 24}, {5, 1}}}},
    // diagonal rising to the right
    {{{{-21, 72}, {3, 3}}, {{-7, 48}, {3, 2}}, {{7, 24}, {4, 1}}, {{21, 0}, {4, 0}}}},
    // diagonal falling to the right
    {{{{-21, 0}, {3, 0}}, {{-7, 24}, {4, 1}}, {{7, 48}, {4, 2}}, {{21, 72}, {5, 3}}}},
    // diamond
    {{{{-14, 24}, {3, 1}}, {{0, 0}, {3, 0}}, {{14, 24}, {4, 1}}, {{0, 48}, {3, 2}}}},
}};

namespace {
const unsigned LostSize = 65;
const sf::Color LostColour(255, 0, 0, 200);
const sf::Color LostRim(30, 0, 0, 210);
const float LostRimThickness = 3.f;
const float VorschauOben = 30.f;
const int RechteVorschau = static_cast<int>(Breite / 2) + 82; // 482
const int LinkeVorschau = static_cast<int>(Breite / 2) - 110; // 290
} // namespace

Spieler::Spieler(int number_)
    : number(number_), m_lostText(utf8("Verloren"), resources().get<sf::Font>(FontPath), 30) {
    m_lostText.setCharacterSize(LostSize);
    m_lostText.setFillColor(LostColour);
    // A dark rim keeps the word readable over the coloured stones.
    m_lostText.setOutlineColor(LostRim);
    m_lostText.setOutlineThickness(LostRimThickness);
    nextPiece();
    const bool rechts = number == RechterSpieler;
    m_previewOrigin = {static_cast<float>(rechts ? RechteVorschau : LinkeVorschau), VorschauOben};
    const float breite = m_lostText.getLocalBounds().width;
    // The word stands on the player's own half, its inner edge at the centre line.
    m_lostText.setPosition(rechts ? Breite * 0.5f : Breite * 0.5f - breite, Hoehe * 0.5f);
}

void Spieler::nextPiece(const std::array<Stein*, SteineJeTeil>& eingetreten) {
    formation = formationsEnabled ? static_cast<std::uint8_t>(std::rand() % Formationen) : 0;
    for (int i = 0; i < SteineJeTeil; ++i) {
        if (current[i]) {
            current[i]->owner = 0;
            current[i]->drift = KeineDrift;
        }
        current[i] = eingetreten[i];
        preview[i] = std::make_unique<Stein>(number);
    }
    for (int i = 0; i < SteineJeTeil; ++i)
        preview[i]->setPosition(FormationTabelle[formation][i].preview);
}

void Spieler::steer(bool links, bool rechts) {
    for (Stein* stein : current) {
        if (!stein)
            continue;
        if (links)
            stein->drift = stein->drift == DriftRechts ? KeineDrift : DriftLinks;
        if (rechts)
            stein->drift = stein->drift == DriftLinks ? KeineDrift : DriftRechts;
    }
}

void Spieler::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    // The preview is drawn shifted rather than through a view of its own, so that it stays in
    // place when the whole scene is scaled into a full screen.
    sf::RenderStates vorschau = states;
    vorschau.transform.translate(m_previewOrigin);
    for (const auto& stein : preview)
        if (stein)
            target.draw(*stein, vorschau);
    if (lost)
        target.draw(m_lostText, states);
}

} // namespace wabenfall
