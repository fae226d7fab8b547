#include "Spielstand.hpp"

#include "Resourcemanager.hpp"

using namespace kit;

Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Prallduell/");
    return cache;
}

namespace prallduell {

const char* const FontPath = "../Fonts/sansation.ttf";

float speedFactor = 1.f;
int scoreLeft = 0;
int scoreRight = 0;
std::uint8_t mode = OneBall;
bool hard = false;

bool multiBallMode() {
    return mode == SeveralBalls || mode == WobblingBalls;
}

bool wobblingMode() {
    return mode == WobblingBall || mode == WobblingBalls;
}

void resetGameState() {
    speedFactor = 1.f;
    scoreLeft = 0;
    scoreRight = 0;
    mode = OneBall;
    hard = false;
}

} // namespace prallduell
