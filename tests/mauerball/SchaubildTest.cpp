// The README's picture of the game: the first level as its countdown shows its last digit, the
// paddles at the pointer.
#include "Showcase.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

namespace mauerball {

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
    StandingClock clock;
    GameProcess game("Mauerball");
    game.removeDataFile("Mauerball/Level/Status"); // the first level
    game.start(clock.options());
    game.waitForWindow("Mauerball");
    EXPECT_EQ(game.windowSize(), std::make_pair(1024u, 768u));
    game.moveMouse(512, 560); // the paddles follow the pointer
    if (!game.waitForScreen(countdownShown))
        return "the level did not begin";
    // The paddles get there and the countdown reaches its last digit. The jump must not take
    // the countdown to its end: the frame that sees it may read its own length before the jump
    // and the countdown after it, and then play a jump's worth of flight in the next frame, or
    // not; short of the end, both ways come to the same picture.
    clock.advance(4.5);
    return Showcase::finish(game, "Mauerball");
}

// The same moment in every run gives the same picture, byte for byte.
TEST(MauerballSchaubild, IsTakenAtAStandingMomentTheSameInEveryRun) {
    EXPECT_EQ(Showcase::takenTwiceAlike("Mauerball", takePicture), "");
}

} // namespace

} // namespace mauerball
