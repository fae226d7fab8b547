#include "Spielstand.hpp"

#include "Resourcemanager.hpp"

using namespace kit;

Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Mauerball/");
    return cache;
}

namespace mauerball {

namespace {
const char* const DataLevelFolder = "../../Daten/Mauerball/Level/";
} // namespace

const char* const FontPath = "../Fonts/sansation.ttf";

int phase = Countdown;
PausableClock countdownClock;
std::string levelFolder = DataLevelFolder;

void resetGameState() {
    phase = Countdown;
    countdownClock.restart();
    countdownClock.resume();
    levelFolder = DataLevelFolder;
}

} // namespace mauerball
