#include "Spielstand.hpp"

#include "EmptyString.hpp"
#include "Resourcemanager.hpp"

using namespace kit;

Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Kartenwirt/");
    return cache;
}

namespace kartenwirt {

namespace {
// Every text of the screen starts empty and white in the pub's one font; the game sets its
// size and words.
constexpr unsigned BuildCharacterSize = 30;
const char* const FontPath = "../Fonts/sansation.ttf";
} // namespace

int gameState = Intro;
float wallet = 0.f;
float stake = 0.f;
bool tie = false;
bool won = false;
bool dealDone = false;
bool broke = false;
bool cigarettesBought = false;

sf::Clock pauseClock;
sf::Clock logClock;
sf::Clock beerClock;
sf::Clock cigaretteClock;

sf::Text resultText(sf::emptyString, resources().get<sf::Font>(FontPath), BuildCharacterSize);
sf::Text moneyText(sf::emptyString, resources().get<sf::Font>(FontPath), BuildCharacterSize);
sf::Text walletLabel(sf::emptyString, resources().get<sf::Font>(FontPath), BuildCharacterSize);
sf::Text logText(sf::emptyString, resources().get<sf::Font>(FontPath), BuildCharacterSize);
sf::Text compiPassText(sf::emptyString, resources().get<sf::Font>(FontPath), BuildCharacterSize);

std::mt19937 shuffleEngine(std::random_device{}());

void resetGameState() {
    gameState = Intro;
    wallet = 0.f;
    stake = 0.f;
    tie = false;
    won = false;
    dealDone = false;
    broke = false;
    cigarettesBought = false;
    pauseClock.restart();
    logClock.restart();
    beerClock.restart();
    cigaretteClock.restart();
    for (sf::Text* text : {&resultText, &moneyText, &walletLabel, &logText, &compiPassText})
        text->setString(sf::emptyString);
}

} // namespace kartenwirt
