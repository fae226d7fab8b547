#pragma once

#include <SFML/Graphics/Sprite.hpp>

namespace kartenwirt {

// One card of the French deck: a sprite showing either the card back or its own cell of the
// card sheet, always at 70 % of the picture's size.
class Karte : public sf::Sprite {
public:
    static constexpr float Scale = 0.7f;  // cards lie on the table at 70 % of their picture
    static constexpr int CellWidth = 122; // one card's cell in the card sheet, in pixels
    static constexpr int CellHeight = 202;
    static constexpr const char* SheetPath = "Grafik/Kartensatz.png"; // every face, from the data folder

    Karte();

    void showBack();
    void showFace();

    int suit = 0;  // 0..3: the row in the card sheet
    int rank = 1;  // 1 ace, 2..10, 11 jack, 12 queen, 13 king: the column in the card sheet
    int value = 0; // points: 11 for an ace, 10 for a picture card, else the rank
};

// Points a card of this rank counts: aces always 11, jacks, queens and kings 10.
int cardValue(int rank);

} // namespace kartenwirt
