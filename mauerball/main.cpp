#include "DisplayCheck.hpp"
#include "Mauerball.hpp"
#include "StopSignal.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

using namespace kit;

// Drivers of machines with two graphics processors pick the faster one for programs that
// export these.
extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {
    using namespace mauerball;
    StopSignal::install();
    DisplayCheck::require("Mauerball");
    sf::RenderWindow window;
    Mauerball::openWindow(window);
    Mauerball game;
    game.run(window);
    return 0;
}
