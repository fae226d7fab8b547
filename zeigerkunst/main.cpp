#include "DisplayCheck.hpp"
#include "StopSignal.hpp"
#include "Trainer.hpp"
#include "WindowIcon.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

// Drivers of machines with two graphics processors choose the faster one for programs that
// export these.
extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

namespace {
const unsigned WindowWidth = 800;
const unsigned WindowHeight = 600;
const unsigned ColourDepth = 32;
const unsigned FrameLimit = 60;                   // frames per second
const sf::ContextSettings Context(0, 0, 4, 1, 1); // no depth or stencil, antialiasing 4, GL 1.1
} // namespace

int main() {
    // From here on a logout or Ctrl+C ends the run as the close box does.
    StopSignal::install();
    DisplayCheck::require("Zeigerkunst");
    sf::RenderWindow window(sf::VideoMode(WindowWidth, WindowHeight, ColourDepth), "Zeigerkunst",
                            sf::Style::Close, Context);
    WindowIcon::setOn(window);
    window.setFramerateLimit(FrameLimit);
    window.setMouseCursorVisible(true);

    Trainer trainer;
    trainer.start();
    while (trainer.running())
        trainer.frame(window);
    return 0;
}
