#include "Button.hpp"
#include "Utf8.hpp"

#include "Offscreen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kit;

namespace {

struct ClickCase {
    const char* what;
    int dx, dy; // press position relative to the truncated button corner
    bool strictHits, inclusiveHits;
};

// A 100 x 50 button; its corner (20.9, 30.2) counts as (20, 30).
const ClickCase clickCases[] = {
    {"centre", 50, 25, true, true},
    {"left border column", 0, 25, false, true},
    {"first column inside", 1, 25, true, true},
    {"last column inside", 99, 25, true, true},
    {"right border column", 100, 25, false, true},
    {"just right of the frame", 101, 25, false, false},
    {"top border row", 50, 0, false, true},
    {"bottom border row", 50, 50, false, true},
    {"just below the frame", 50, 51, false, false},
    {"on the outline, outside", -3, 25, false, false},
    {"top-left pixel", 0, 0, false, true},
    {"bottom-right pixel", 100, 50, false, true},
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.what;
}

class ButtonClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClick, HitsByTheProgramsRule) {
    const ClickCase& c = GetParam();
    Button strict("Knopf", {20.9f, 30.2f}, {100.f, 50.f}, ButtonStyle::kartenwirt());
    Button inclusive("Knopf", {20.9f, 30.2f}, {100.f, 50.f}, ButtonStyle::prallduell());
    const sf::Vector2i press(20 + c.dx, 30 + c.dy);
    EXPECT_EQ(strict.click(press), c.strictHits) << c.what;
    EXPECT_EQ(inclusive.click(press), c.inclusiveHits) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Edges, ButtonClick, ::testing::ValuesIn(clickCases));

TEST(Button, EveryStrictProgramSharesTheRuleAndOnlyThePaddleDuelCountsTheEdges) {
    const std::pair<ButtonStyle, bool> styles[] = {{ButtonStyle::kartenwirt(), false},
                                                   {ButtonStyle::mauerball(), false},
                                                   {ButtonStyle::wabenfall(), false},
                                                   {ButtonStyle::prallduell(), true}};
    for (const auto& [style, edgesCount] : styles) {
        Button button("x", {10.f, 10.f}, {40.f, 20.f}, style);
        EXPECT_EQ(button.click({10, 20}), edgesCount);
        EXPECT_EQ(button.click({50, 20}), edgesCount);
        EXPECT_TRUE(button.click({30, 20}));
    }
}

TEST(Button, CallbacksRunInsideTheClickTestOnAHitOnly) {
    std::vector<std::string> happened;
    Button button("Neues Spiel", {0.f, 0.f}, {200.f, 40.f}, ButtonStyle::wabenfall(),
                  [&] { happened.push_back("callback"); });
    EXPECT_FALSE(button.click({300, 20}));
    EXPECT_TRUE(happened.empty());
    const bool hit = button.click({100, 20});
    happened.push_back("returned");
    EXPECT_TRUE(hit);
    EXPECT_EQ(happened, (std::vector<std::string>{"callback", "returned"}));
}

TEST(Button, TheLabelIsCentredAndAWideLabelOverhangsBothSides) {
    Button button(utf8("Riskanter Einsatz"), {20.f, 270.f}, {255.f, 60.f}, ButtonStyle::kartenwirt());
    const sf::Text& label = button.label();
    const sf::FloatRect bounds = label.getLocalBounds();
    ASSERT_GT(bounds.width, 0.f) << "no font";
    EXPECT_FLOAT_EQ(label.getPosition().x, (255.f - bounds.width) * 0.5f);
    EXPECT_FLOAT_EQ(label.getPosition().y, (60.f - 30.f - bounds.top) * 0.5f);

    Button narrow("Ein sehr langer Knopftext", {0.f, 0.f}, {40.f, 40.f}, ButtonStyle::wabenfall());
    const float x = narrow.label().getPosition().x;
    EXPECT_LT(x, 0.f);
    EXPECT_GT(x + narrow.label().getLocalBounds().width, 40.f);
    EXPECT_EQ(narrow.label().getCharacterSize(), 20u);
}

TEST(Button, DrawsItsOutlineOutsideTheFrameAndItsLabelInside) {
    Button button("Passen", {100.f, 100.f}, {200.f, 60.f}, ButtonStyle::mauerball());
    const sf::Image picture = renderToImage(button, 400, 300);
    // The brick game's outline keeps the shape's default, opaque white, 5 pixels wide outside.
    EXPECT_EQ(picture.getPixel(97, 130), sf::Color::White);
    EXPECT_EQ(picture.getPixel(200, 97), sf::Color::White);
    EXPECT_EQ(picture.getPixel(90, 130), sf::Color::Black);
    // Inside, the translucent blue fill over black; the label's own blue lies somewhere on top.
    const sf::Color fill = picture.getPixel(105, 105);
    EXPECT_GT(fill.b, 100);
    EXPECT_LT(fill.r, 60);
    bool labelSeen = false;
    for (unsigned x = 100; x < 300 && !labelSeen; ++x)
        for (unsigned y = 100; y < 160 && !labelSeen; ++y)
            labelSeen = picture.getPixel(x, y) != fill;
    EXPECT_TRUE(labelSeen);
}

} // namespace
