// Where a new window's frame goes on a work area: centred, or at the area's top and left
// where it does not fit.
#include "WindowPlacement.hpp"

#include <gtest/gtest.h>

using namespace kit;

namespace {

struct Case {
    const char* what;
    sf::IntRect area;
    sf::Vector2i frame;
    sf::Vector2i corner;
};

TEST(WindowPlacement, CentresTheFrameOnTheWorkAreaAndPutsWhatDoesNotFitAtItsTopAndLeft) {
    const Case cases[] = {
        {"800 x 600 on a wide screen", {0, 0, 1920, 1080}, {800, 600}, {560, 240}},
        {"the same with a frame", {0, 0, 1920, 1080}, {802, 621}, {559, 229}},
        {"above a task bar at the bottom", {0, 0, 1366, 742}, {804, 623}, {281, 59}},
        {"below a task bar at the top", {0, 30, 1366, 738}, {800, 600}, {283, 99}},
        {"beside a dock on the left", {64, 0, 1216, 1024}, {800, 600}, {272, 212}},
        {"taller than the area", {0, 0, 1366, 742}, {1028, 791}, {169, 0}},
        {"taller than the area below a top bar", {0, 30, 1366, 738}, {1024, 768}, {171, 30}},
        {"exactly as tall as the screen", {0, 0, 1366, 768}, {1024, 768}, {171, 0}},
        {"wider and taller than the area", {10, 20, 640, 480}, {800, 600}, {10, 20}},
    };
    for (const Case& c : cases) {
        const sf::Vector2i corner = WindowPlacement::centred(c.area, c.frame);
        EXPECT_EQ(corner, c.corner) << c.what << ": got " << corner.x << ", " << corner.y;
    }
}

} // namespace
