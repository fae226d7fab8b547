#pragma once

// What the brick game's window tests share: the real program with no level files of the
// checkout's, and the countdown's pixels in the window's middle.
#include "GameProcess.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace mauerball {

// Pixels of a colour family in the window's middle, where the countdown digits and the end
// text stand (the test's levels have no brick there).
inline int countIn(const sf::Image& shot, bool (*family)(sf::Color)) {
    int n = 0;
    for (unsigned y = 250; y < 520; y += 2)
        for (unsigned x = 300; x < 724; x += 2)
            n += family(shot.getPixel(x, y));
    return n;
}
inline bool countdownRed(sf::Color c) { // (220, 50, 60) at 210 of 255 over the dark wall
    return c.r > 150 && c.g < 90 && c.b < 100;
}
// Which of those pixels are the countdown's red: one digit's shape tells it from another's.
inline std::vector<bool> redPixels(const sf::Image& shot) {
    std::vector<bool> mask;
    for (unsigned y = 250; y < 520; y += 2)
        for (unsigned x = 300; x < 724; x += 2)
            mask.push_back(countdownRed(shot.getPixel(x, y)));
    return mask;
}
// Whether the digit has changed: another digit's shape differs in many hundreds of those
// pixels. A paddle gliding through the middle to its edge after a level's start, under the
// digit, can change no more of them than it covers (100 x 14, some 350 of them).
inline bool anotherDigit(const std::vector<bool>& before, const std::vector<bool>& now) {
    int differing = 0;
    for (std::size_t i = 0; i < before.size() && i < now.size(); ++i)
        differing += before[i] != now[i] ? 1 : 0;
    return differing > 400;
}
inline bool completionYellow(sf::Color c) { // (200, 200, 30) at 210 of 255
    return c.r > 140 && c.g > 140 && c.b < 90;
}

// The brick game started by the test, its copy of Daten/ without level files or status.
class MauerballProcess : public testing::Test {
protected:
    static constexpr std::chrono::milliseconds Reaction{10000};

    void SetUp() override {
        for (int i = 0; i < 100; ++i)
            game.removeDataFile("Mauerball/Level/" + std::to_string(i) + ".mb");
        game.removeDataFile("Mauerball/Level/Status");
    }
    // The close box, and the program ends with status 0.
    void closeAndSeeItEndWell() {
        game.closeWindow();
        const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
        ASSERT_TRUE(status.has_value()) << "the close box did not end the game";
        EXPECT_TRUE(status->success()) << status->describe();
    }
    GameProcess game{"Mauerball"};
};

} // namespace mauerball
