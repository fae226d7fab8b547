#include "Spieltisch.hpp"

#include "Random.hpp"
#include "Resourcemanager.hpp"
#include "Spielstand.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

using namespace kit;

namespace kartenwirt {

namespace {
constexpr int Suits = 4;
constexpr int Ranks = 13;

constexpr std::size_t HandSlots = 8; // cards that fit in one row of a hand
constexpr float HandGap = 10.f;      // pixels between two cards of a hand
constexpr float HandLeft = 20.f;     // left edge of a full row of eight
constexpr float CompiHandTop = 5.f;
constexpr float PlayerHandBottom = 575.f;

// The pile looks like a loosely stacked heap: each card gets a tilt of up to two degrees
// (in hundredths) and is pushed a few pixels off the resting corner.
constexpr int TiltHundredths = 200;
constexpr int PileShiftY = 5;
constexpr int PileShiftX = 2;
constexpr float HundredthsPerDegree = 100.f;

// The pile's picture is drawn with the window's antialiasing, leaving this much room around
// the heap's outermost corners.
constexpr unsigned PileAntialiasing = 4;
constexpr float PilePictureMargin = 2.f;

constexpr int BestTotal = 21;
constexpr int CompiAlwaysDraws = 11; // at this total or below
constexpr int CompiNeverDraws = 20;  // at this total or above
constexpr int CompiChanceSides = 8;  // Random(0, 8): nine equally likely numbers
} // namespace

Spieltisch::Spieltisch(sf::Vector2f pilePosition) : pilePosition(pilePosition) {
    const sf::Vector2u back = resources().get<sf::Texture>("Grafik/KarteHinten.png").getSize();
    cardSize = sf::Vector2f(Karte::Scale * back.x, Karte::Scale * back.y);
    for (int suit = 0; suit < Suits; ++suit)
        for (int rank = 1; rank <= Ranks; ++rank) {
            Karte& card = cards[Ranks * suit + rank - 1];
            card.suit = suit;
            card.rank = rank;
            card.value = cardValue(rank);
        }
    newDeal();
}

Spieltisch::~Spieltisch() {
    compiHand.clear();
    playerHand.clear();
    pile.clear();
}

void Spieltisch::newDeal() {
    tie = false;
    compiPassed = false;
    playerPassed = false;
    for (Karte& card : cards)
        card.showBack();
    compiHand.clear();
    playerHand.clear();
    // A pile with enough cards carries over; the cards of the last deal stay out of play
    // until the next time the whole deck is gathered.
    if (pile.size() >= RefillBelow)
        return;
    std::vector<Karte*> deck;
    for (Karte& card : cards)
        deck.push_back(&card);
    refill(deck);
}

void Spieltisch::refill(const std::vector<Karte*>& gathered) {
    pile.clear();
    for (Karte* card : gathered) {
        pile.push_back(card);
        card->showBack();
        card->setRotation(Random(-TiltHundredths, TiltHundredths) / HundredthsPerDegree);
        const int dy = Random(-PileShiftY, PileShiftY);
        const int dx = Random(-PileShiftX, PileShiftX);
        card->setPosition(pilePosition.x - dx, pilePosition.y - dy);
    }
    // Forward Fisher-Yates: each place i takes a card from the places up to and including i.
    for (std::size_t i = 1; i < pile.size(); ++i) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        const std::size_t j = pick(shuffleEngine);
        if (j != i)
            std::swap(pile[i], pile[j]);
    }
    m_paintedPile.clear(); // the cards lie elsewhere now, even in the same order
}

void Spieltisch::dealCard() {
    if (pile.empty()) {
        // A deal starts with fifteen cards or more, and fourteen cards in two hands are too
        // many for both to stay at 21, so play never gets here. Should it, the cards in
        // neither hand make a new pile, so that no card can ever be in two places.
        std::vector<Karte*> free;
        for (Karte& card : cards)
            if (!compiHand.count(&card) && !playerHand.count(&card))
                free.push_back(&card);
        refill(free);
        if (pile.empty())
            return;
    }

    Karte* card = pile.front();
    card->setPosition(0.f, 0.f);
    Hand* hand;
    float y;
    if (gameState == PlayerTurn) {
        card->showFace();
        hand = &playerHand;
        y = PlayerHandBottom - cardSize.y;
        gameState = CompiTurn;
    } else {
        hand = &compiHand;
        y = CompiHandTop;
        gameState = PlayerTurn;
    }
    hand->insert(card);
    const std::vector<sf::Vector2f> places = handPositions(hand->size(), cardSize.x, y);
    std::size_t i = 0;
    for (Karte* inHand : *hand)
        if (i < places.size())
            inHand->setPosition(places[i++]);
    pile.pop_front();
}

void Spieltisch::compiMove() {
    if (compiPassed) {
        gameState = PlayerTurn;
        return;
    }
    if (compiDraws(handTotal(compiHand))) {
        dealCard();
    } else {
        compiPassed = true;
        gameState = PlayerTurn;
    }
}

void Spieltisch::evaluate() {
    const int c = handTotal(compiHand);
    const int p = handTotal(playerHand);
    // The player busts on his own draw, before Compi answers: when both hands are bust in one
    // evaluation, the player went first and has lost.
    if (isBust(p, playerHand.size())) {
        won = false;
        stake = 0.f;
        settle();
    } else if (isBust(c, compiHand.size())) {
        won = true;
        wallet = wallet + 2.f * stake;
        stake = 0.f;
        settle();
    } else if (compiPassed && playerPassed) {
        won = p > c;
        tie = p == c;
        if (tie)
            wallet = wallet + stake;
        else if (won)
            wallet = wallet + 2.f * stake;
        stake = 0.f;
        settle();
    }
}

void Spieltisch::settle() {
    showCompiCards();
    gameState = Result;
    dealDone = true;
    pauseClock.restart();
}

void Spieltisch::showCompiCards() {
    for (Karte* card : compiHand)
        card->showFace();
}

void Spieltisch::refreshPile() {
    if (pile == m_paintedPile)
        return;
    m_paintedPile.clear();
    if (pile.empty())
        return;
    sf::FloatRect heap = pile.front()->getGlobalBounds();
    for (const Karte* card : pile) {
        const sf::FloatRect bounds = card->getGlobalBounds();
        const float right = std::max(heap.left + heap.width, bounds.left + bounds.width);
        const float bottom = std::max(heap.top + heap.height, bounds.top + bounds.height);
        heap.left = std::min(heap.left, bounds.left);
        heap.top = std::min(heap.top, bounds.top);
        heap.width = right - heap.left;
        heap.height = bottom - heap.top;
    }
    // Whole window pixels, so that the picture's pixels fall exactly on the window's.
    const float left = std::floor(heap.left - PilePictureMargin);
    const float top = std::floor(heap.top - PilePictureMargin);
    const unsigned width =
        static_cast<unsigned>(std::ceil(heap.left + heap.width + PilePictureMargin - left));
    const unsigned height =
        static_cast<unsigned>(std::ceil(heap.top + heap.height + PilePictureMargin - top));

    const sf::Vector2u canvas = m_pileCanvas.getSize();
    if (!m_pileCanvasReady || canvas.x < width || canvas.y < height) {
        const unsigned w = std::max(width, canvas.x);
        const unsigned h = std::max(height, canvas.y);
        m_pileCanvasReady = m_pileCanvas.create(w, h, sf::ContextSettings(0, 0, PileAntialiasing)) ||
                            m_pileCanvas.create(w, h);
        if (!m_pileCanvasReady) {
            // No off-screen drawing for this pile: draw() lays the cards down one by one, and
            // the next try waits until the pile changes rather than coming every frame.
            m_paintedPile = pile;
            return;
        }
    }
    const sf::Vector2u size = m_pileCanvas.getSize();
    m_pileCanvas.setView(
        sf::View(sf::FloatRect(left, top, static_cast<float>(size.x), static_cast<float>(size.y))));
    m_pileCanvas.clear(sf::Color::Transparent);
    for (auto it = pile.rbegin(); it != pile.rend(); ++it)
        m_pileCanvas.draw(**it);
    m_pileCanvas.display();
    m_pilePicture.setTexture(m_pileCanvas.getTexture(), true);
    m_pilePicture.setTextureRect(sf::IntRect(0, 0, static_cast<int>(width), static_cast<int>(height)));
    m_pilePicture.setPosition(left, top);
    m_paintedPile = pile;
}

bool Spieltisch::pilePictureCurrent() const {
    return m_pileCanvasReady && !pile.empty() && pile == m_paintedPile;
}

void Spieltisch::draw(sf::RenderTarget& target) const {
    if (pilePictureCurrent()) {
        // The picture already holds the cards blended over each other: laid down as it is
        // (its colours carry their own coverage), it looks exactly like the cards drawn in turn.
        target.draw(m_pilePicture,
                    sf::RenderStates(sf::BlendMode(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha)));
    } else {
        for (auto it = pile.rbegin(); it != pile.rend(); ++it)
            target.draw(**it);
    }
    for (const Karte* card : compiHand)
        target.draw(*card);
    for (const Karte* card : playerHand)
        target.draw(*card);
}

int handTotal(const Hand& hand) {
    int total = 0;
    for (const Karte* card : hand)
        total += card->value;
    return total;
}

bool isBust(int total, std::size_t cardCount) {
    const bool twoAces = cardCount == 2 && total == BestTotal + 1;
    return total > BestTotal && !twoAces;
}

bool compiDraws(int total) {
    if (total <= CompiAlwaysDraws)
        return true;
    if (total >= CompiNeverDraws)
        return false;
    return Random(0, CompiChanceSides) > CompiNeverDraws - total;
}

std::vector<sf::Vector2f> handPositions(std::size_t n, float cardWidth, float y) {
    std::vector<sf::Vector2f> places;
    if (n < 1 || n > HandSlots)
        return places;
    // Shorter hands shift right by half a card slot per missing card, so every hand stays
    // centred on the same spot.
    const float shift = (static_cast<float>(HandSlots) - static_cast<float>(n)) / 2.f;
    for (std::size_t i = 0; i < n; ++i)
        places.emplace_back((cardWidth + HandGap) * (static_cast<float>(i) + shift) + HandLeft, y);
    return places;
}

} // namespace kartenwirt
