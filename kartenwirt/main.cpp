#include "DisplayCheck.hpp"
#include "Kartenwirt.hpp"
#include "StopSignal.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <cstdlib>
#include <ctime>

using namespace kit;

// Drivers of machines with two graphics processors pick the faster one for programs that
// export these.
extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {
    using namespace kartenwirt;
    // From here on a logout or Ctrl+C closes the pub as its close box does.
    StopSignal::install();
    DisplayCheck::require("Kartenwirt");
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    Kartenwirt game;
    sf::RenderWindow window;
    Kartenwirt::openWindow(window);
    game.run(window);
    return 0;
}
