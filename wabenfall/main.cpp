#include "DisplayCheck.hpp"
#include "StopSignal.hpp"
#include "Wabenfall.hpp"

#include <cstdlib>
#include <ctime>

using namespace kit;

// Drivers of machines with two graphics processors choose the faster one for programs that
// export these.
extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {
    using namespace wabenfall;
    // A logout, a shutdown or Ctrl+C ends the battle as its close box does.
    StopSignal::install();
    DisplayCheck::require("Wabenfall");
    // The first previews are drawn here, before the tick thread seeds its own sequence.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    Wabenfall game;
    game.run();
    return 0;
}
