#pragma once

#include "Karte.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>
#include <deque>
#include <set>
#include <vector>

namespace kartenwirt {

// A hand, ordered by the card's place in the deck (the cards lie in one array, so the
// pointers sort suit by suit, ace to king): a hand is always laid out in that order, not in
// the order the cards were dealt.
using Hand = std::set<Karte*>;

// The table in the pub: the deck, the draw pile on the left, Compi's hand along the top
// edge and the player's along the bottom edge.
class Spieltisch {
public:
    static constexpr int DeckSize = 52;
    static constexpr std::size_t RefillBelow = 15; // a deal starts with at least this many cards

    explicit Spieltisch(sf::Vector2f pilePosition);
    ~Spieltisch();

    Spieltisch(const Spieltisch&) = delete;
    Spieltisch& operator=(const Spieltisch&) = delete;

    // Gets the table ready for the next deal; gathers and shuffles the pile when it runs low.
    void newDeal();
    // Gives the pile's front card to the side whose turn it is and hands the turn over.
    void dealCard();
    // Compi draws or passes (or, once he has passed, only hands the turn back).
    void compiMove();
    // Settles the deal when a hand is bust or both sides have passed, and pays out.
    void evaluate();

    // The pile from its back to its front, then Compi's hand, then the player's.
    void draw(sf::RenderTarget& target) const;

    // Paints the pile's picture afresh when the pile has changed since it was last painted.
    // Called before drawing; until then draw() lays the cards down one by one.
    void refreshPile();
    // True when draw() lays the pile down as its painted picture.
    bool pilePictureCurrent() const;

    bool compiPassed = false;
    bool playerPassed = false;
    std::array<Karte, DeckSize> cards; // suit by suit, each from ace to king
    sf::Vector2f pilePosition;         // where the pile rests
    std::deque<Karte*> pile;           // the front card is dealt next
    Hand compiHand;
    Hand playerHand;
    sf::Vector2f cardSize; // a card as it lies on the table, in pixels

private:
    // Up to 52 overlapping cards are costly to draw every frame, so the pile is painted once
    // per change into a picture of its own, which the frame then lays down in one go.
    sf::RenderTexture m_pileCanvas;
    sf::Sprite m_pilePicture;
    bool m_pileCanvasReady = false;
    std::deque<Karte*> m_paintedPile; // the pile as its picture shows it

    // Puts the given cards into the pile with a fresh little tilt and offset, then shuffles.
    void refill(const std::vector<Karte*>& gathered);
    void showCompiCards();
    // Ends the deal: Compi's cards face up, the pause before the next stake starts.
    void settle();
};

// Total points of a hand.
int handTotal(const Hand& hand);

// Over 21 is bust, except two aces: 22 in two cards is the best hand there is.
bool isBust(int total, std::size_t cardCount);

// Compi's rule, given his total: always draw at 11 or less, never at 20 or more, and in
// between the more likely the higher he stands (one Random(0, 8) per decision).
bool compiDraws(int total);

// Where the cards of a hand of n cards lie, left to right, with the hand's top edge at y.
// Up to eight cards share one centred row; a longer hand has no room, and an empty vector
// says: move no card.
std::vector<sf::Vector2f> handPositions(std::size_t n, float cardWidth, float y);

} // namespace kartenwirt
