#include "DisplayCheck.hpp"
#include "Duell.hpp"
#include "StopSignal.hpp"

#include <cstdlib>
#include <ctime>
#include <memory>

using namespace kit;

// Drivers of machines with two graphics processors choose the faster one for programs that
// export these.
extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {
    using namespace prallduell;
    StopSignal::install();
    DisplayCheck::require("Prallduell");
    // The balls and the power-up draw from rand().
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const auto duel = std::make_unique<Duell>();
    duel->run();
    return 0;
}
