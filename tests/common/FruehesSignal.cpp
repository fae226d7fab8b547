// A program whose static initialisation asks the cache for the font, as the card game's and the
// trainer's texts do, and is sent SIGTERM right then, before main has run. It must live to
// main and see the signal there: exit status 0 when it did, 3 when the signal went unnoticed.
#include "EmptyString.hpp"
#include "Resourcemanager.hpp"
#include "StopSignal.hpp"

#include <SFML/Graphics/Text.hpp>

#include <csignal>

using namespace kit;

Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Fonts/");
    return cache;
}

namespace {
sf::Text title(sf::emptyString, resources().get<sf::Font>("../Fonts/sansation.ttf"), 30);
const int signalled = std::raise(SIGTERM);
} // namespace

int main() {
    (void)signalled;
    return StopSignal::received() ? 0 : 3;
}
