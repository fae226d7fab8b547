#include "DisplayCheck.hpp"
#include "StopSignal.hpp"
#include "Trainer.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

using namespace kit;

// Drivers of machines with two graphics processors choose the faster one for programs that
// export these.
extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {
    using namespace zeigerkunst;
    // From here on a logout or Ctrl+C ends the run as the close box does.
    StopSignal::install();
    DisplayCheck::require("Zeigerkunst");
    Trainer trainer;
    sf::RenderWindow window;
    trainer.openWindow(window);
    trainer.start();
    while (trainer.running())
        trainer.frame(window);
    return 0;
}
