#pragma once

#include "Canvas.hpp"
#include "Figure.hpp"
#include "Font.hpp"

#include <string>

// The card game's pictures: the pub table, the card back and the sheet of 52 faces.
namespace kartenwirt {

constexpr unsigned kCardWidth = 122; // one card, in the sheet and as the back
constexpr unsigned kCardHeight = 202;
constexpr unsigned kColumns = 13; // ranks: ace, 2..10, jack, queen, king
constexpr unsigned kRows = 4;     // suits: 0 Kreuz, 1 Pik, 2 Herz, 3 Karo
// The corner index: the rank in the index letters, its picture centred on kIndexCentreX with its
// top at kIndexTop, the small suit kIndexGap below it; turned round in the opposite corner.
constexpr unsigned kIndexSize = 34;    // em size of the corner rank, pixels
constexpr float kIndexCentreX = 14.5f; // centre of the corner column
constexpr float kIndexTop = 7.f;       // top of the corner rank
constexpr float kIndexGap = 5.f;       // between the rank and the small suit
constexpr float kIndexSuitSize = 17.f; // height of the small suit under the rank
const Font& indexFont();
constexpr unsigned kTableWidth = 800;
constexpr unsigned kTableHeight = 600;

Canvas table();
Canvas cardBack();
// rank 1..13 (ace .. king), suit 0..3 as the rows above.
Canvas card(int rank, int suit);
Canvas cardSheet();
// A suit sign one unit tall, centred on the origin (0 Kreuz, 1 Pik, 2 Herz, 3 Karo); the
// collection's icon shows it too.
Shape suitSign(int suit);
// The same sign as the figures it is made of.
std::vector<Figure> suitSignParts(int suit);

bool writePictures(const std::string& dataFolder);

} // namespace kartenwirt
