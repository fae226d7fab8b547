#include "Spieler.hpp"

#include "Resourcemanager.hpp"
#include "Utf8.hpp"
#include "Zustand.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdlib>

using namespace kit;

namespace wabenfall {

const std::array<std::array<FormationStone, StonesPerPiece>, FormationCount> FormationTable = {{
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
const float PreviewTop = 30.f;
const int RightPreview = static_cast<int>(Width / 2) + 82; // 482
const int LeftPreview = static_cast<int>(Width / 2) - 110; // 290
} // namespace

Spieler::Spieler(int number_)
    : number(number_), m_lostText(utf8("Verloren"), resources().get<sf::Font>(FontPath), 30) {
    m_lostText.setCharacterSize(LostSize);
    m_lostText.setFillColor(LostColour);
    // A dark rim keeps the word readable over the coloured stones.
    m_lostText.setOutlineColor(LostRim);
    m_lostText.setOutlineThickness(LostRimThickness);
    nextPiece();
    const bool right = number == RightPlayer;
    m_previewOrigin = {static_cast<float>(right ? RightPreview : LeftPreview), PreviewTop};
    const float width = m_lostText.getLocalBounds().width;
    // The word stands on the player's own half, its inner edge at the centre line.
    m_lostText.setPosition(right ? Width * 0.5f : Width * 0.5f - width, Height * 0.5f);
}

void Spieler::nextPiece(const std::array<Stein*, StonesPerPiece>& entered) {
    formation = formationsEnabled ? static_cast<std::uint8_t>(std::rand() % FormationCount) : 0;
    for (int i = 0; i < StonesPerPiece; ++i) {
        if (current[i]) {
            current[i]->owner = 0;
            current[i]->drift = NoDrift;
        }
        current[i] = entered[i];
        preview[i] = std::make_unique<Stein>(number);
    }
    for (int i = 0; i < StonesPerPiece; ++i)
        preview[i]->setPosition(FormationTable[formation][i].preview);
}

void Spieler::steer(bool left, bool right) {
    for (Stein* stone : current) {
        if (!stone)
            continue;
        if (left)
            stone->drift = stone->drift == DriftRight ? NoDrift : DriftLeft;
        if (right)
            stone->drift = stone->drift == DriftLeft ? NoDrift : DriftRight;
    }
}

void Spieler::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    // The preview is drawn shifted rather than through a view of its own, so that it stays in
    // place when the whole scene is scaled into a full screen.
    sf::RenderStates previewStates = states;
    previewStates.transform.translate(m_previewOrigin);
    for (const auto& stone : preview)
        if (stone)
            target.draw(*stone, previewStates);
    if (lost)
        target.draw(m_lostText, states);
}

} // namespace wabenfall
