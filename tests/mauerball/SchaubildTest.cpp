// The README's picture of the game: the first level a second into play, the paddles at the
// pointer.
#include "Schaubild.hpp"

#include <gtest/gtest.h>

namespace {

// The countdown's digit, (220, 50, 60) at 210 of 255 over the dark wall: the game is playing.
bool countdownShown(const sf::Image& shot) {
    int red = 0;
    for (unsigned y = 0; y < shot.getSize().y; y += 2)
        for (unsigned x = 0; x < shot.getSize().x; x += 2) {
            const sf::Color c = shot.getPixel(x, y);
            red += c.r > 150 && c.g < 90 && c.b < 100;
        }
    return red > 50;
}

// Plays up to the moment and saves the picture; what went wrong, or nothing.
std::string takePicture() {
    Schaubild clock;
    GameProcess game("Mauerball");
    game.removeDataFile("Mauerball/Level/Status"); // the first level
    game.start(clock.options());
    game.waitForWindow("Mauerball");
    EXPECT_EQ(game.windowSize(), std::make_pair(1024u, 768u));
    game.moveMouse(512, 560); // the paddles follow the pointer
    if (!game.waitForScreen(countdownShown))
        return "the level did not begin";
    clock.advance(6); // the paddles get there, the countdown runs out, the ball flies a second
    return Schaubild::finish(game, "Mauerball");
}

// The same moment in every run gives the same picture, byte for byte.
TEST(MauerballSchaubild, isTakenAtAStandingMomentTheSameInEveryRun) {
    EXPECT_EQ(Schaubild::takenTwiceAlike("Mauerball", takePicture), "");
}

} // namespace
