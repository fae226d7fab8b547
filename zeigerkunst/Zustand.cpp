#include "Zustand.hpp"

#include "EmptyString.hpp"
#include "Resourcemanager.hpp"

using namespace kit;

Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Zeigerkunst/");
    return cache;
}

namespace zeigerkunst {

const char* const FontPath = "../Fonts/sansation.ttf";

namespace {
const unsigned TitleSize = 30; // the title's character size; the end screen's is smaller
} // namespace

// The order matters: the title asks for the font and so builds the resource cache, which
// readies the sound output before the sound below exists; the target is drawn before the
// mouse box.
int phase = PhaseClick;
float score = 0.f;
sf::Clock titleClock;
sf::Clock phaseClock;
sf::Text titleText(sf::emptyString, resources().get<sf::Font>(FontPath), TitleSize);
std::array<sf::Text, ListLines> listTexts;
sf::Text scoreText;
sf::Sound sound;
Box target = makeBox();
Box mouseBox = makeBox();
std::array<float, ListLines> highscores{};

void resetGameState() {
    phase = PhaseClick;
    score = 0.f;
    titleClock.restart();
    phaseClock.restart();
    titleText = sf::Text(sf::emptyString, resources().get<sf::Font>(FontPath), TitleSize);
    for (sf::Text& line : listTexts)
        line = sf::Text();
    scoreText = sf::Text();
    sound.stop();
    sound.resetBuffer();
    sound.setLoop(false);
    sound.setVolume(100.f);
    sound.setPitch(1.f);
    target = makeBox();
    mouseBox = makeBox();
    highscores.fill(0.f);
}

} // namespace zeigerkunst
