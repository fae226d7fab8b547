// The trainer's frame loop in a real window of its own, with the display's pointer inside it:
// the pointer really disappears while the mouse box stands in for it.
#include "FreshTrainer.hpp"
#include "PointerShown.hpp"
#include "Trainer.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Mouse.hpp>
#include <gtest/gtest.h>

namespace zeigerkunst {

namespace {

using ZeigerkunstMauszeiger = FreshTrainer;

// Frames until the display shows the pointer as wanted, for a second at most; what it shows
// then.
std::optional<bool> pointerAfterFrames(Trainer& trainer, sf::RenderWindow& window, bool wanted) {
    const sf::Clock waited;
    std::optional<bool> shown;
    do {
        trainer.frame(window);
        shown = pointerShown();
    } while (shown && *shown != wanted && waited.getElapsedTime() < sf::seconds(1));
    return shown;
}

TEST_F(ZeigerkunstMauszeiger, ThePointerHidesInTheSecondAndThirdExerciseOnly) {
    sf::RenderWindow window(sf::VideoMode(800, 600), "Zeigerkunst", sf::Style::Close);
    window.setFramerateLimit(60);
    Trainer trainer(highscorePath());
    trainer.start();
    sf::Mouse::setPosition(sf::Vector2i(400, 300), window);
    ASSERT_TRUE(pointerShown().has_value()) << "the display cannot show its pointer";

    const struct {
        int phase;
        bool shown;
    } cases[] = {{PhaseClick, true}, {PhaseFollow, false}, {PhaseKeepAway, false}, {PhaseEnd, true}};
    for (const auto& c : cases) {
        while (phase < c.phase)
            trainer.changePhase();
        EXPECT_EQ(pointerAfterFrames(trainer, window, c.shown), c.shown) << "phase " << c.phase;
    }
}

} // namespace

} // namespace zeigerkunst
