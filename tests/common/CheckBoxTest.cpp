#include "CheckBox.hpp"

#include "Offscreen.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace kit;

namespace {

// Records every state the box reports.
struct Listener {
    std::vector<bool> heard;
    std::function<void(bool)> callback() {
        return [this](bool state) {
            heard.push_back(state);
        };
    }
};

TEST(CheckBox, TellsItsInitialStateOnceAtConstruction) {
    for (bool initial : {true, false}) {
        Listener listener;
        CheckBox box("Musik abspielen", {10.f, 10.f}, listener.callback(), CheckBox::LabelRight, initial);
        EXPECT_EQ(listener.heard, std::vector<bool>{initial});
        EXPECT_EQ(box.checked, initial);
    }
}

TEST(CheckBox, TwoClicksReturnToTheFirstStateAndReportBoth) {
    Listener listener;
    CheckBox box("Pausiert", {100.f, 100.f}, listener.callback(), CheckBox::LabelRight, false);
    box.click({109, 109});
    EXPECT_TRUE(box.checked);
    box.click({101, 117});
    EXPECT_FALSE(box.checked);
    EXPECT_EQ(listener.heard, (std::vector<bool>{false, true, false}));
}

struct Press {
    const char* what;
    int dx, dy; // relative to the square's top-left corner
    bool toggles;
};

TEST(CheckBox, OnlyThePixelsStrictlyInsideTheSquareCount) {
    const Press presses[] = {
        {"left border", 0, 9, false},      {"right border", 18, 9, false},     {"top border", 9, 0, false},
        {"bottom border", 9, 18, false},   {"outline", -1, 9, false},          {"on the label", 40, 9, false},
        {"first inner pixel", 1, 1, true}, {"last inner pixel", 17, 17, true},
    };
    for (const Press& press : presses) {
        Listener listener;
        CheckBox box("Vollbild", {200.5f, 300.7f}, listener.callback(), CheckBox::LabelRight, false);
        box.click({200 + press.dx, 300 + press.dy});
        EXPECT_EQ(box.checked, press.toggles) << press.what;
        EXPECT_EQ(listener.heard.size(), press.toggles ? 2u : 1u) << press.what;
    }
}

TEST(CheckBox, ALeftHandLabelEndsFivePixelsBeforeTheSquare) {
    Listener listener;
    CheckBox box("Steinformationen", {793.f, 548.f}, listener.callback(), CheckBox::LabelLeft, true);
    EXPECT_FLOAT_EQ(box.getPosition().x, 775.f);
    EXPECT_FLOAT_EQ(box.getPosition().y, 548.f);
    const sf::Text& label = box.label();
    ASSERT_GT(label.getLocalBounds().width, 0.f) << "no font";
    EXPECT_FLOAT_EQ(box.getPosition().x + label.getPosition().x + label.getLocalBounds().width, 770.f);
    // The square now spans x 775..793: its border pixel at 793 does not count, 792 does.
    box.click({793, 555});
    EXPECT_TRUE(box.checked);
    box.click({792, 555});
    EXPECT_FALSE(box.checked);
}

TEST(CheckBox, TheLabelIsVerticallyCentredOnWholePixels) {
    Listener listener;
    CheckBox box("Musik abspielen", {0.f, 0.f}, listener.callback(), CheckBox::LabelRight, false);
    const sf::Text& label = box.label();
    EXPECT_FLOAT_EQ(label.getPosition().x, 23.f);
    const float y = label.getPosition().y;
    EXPECT_FLOAT_EQ(y,
                    static_cast<float>(static_cast<int>((18.f - 20.f - label.getLocalBounds().top) * 0.5f)));
}

TEST(CheckBox, ToggleActsLikeAClick) {
    Listener listener;
    CheckBox box("Pausiert", {0.f, 0.f}, listener.callback(), CheckBox::LabelRight, false);
    box.toggle();
    EXPECT_TRUE(box.checked);
    EXPECT_EQ(listener.heard, (std::vector<bool>{false, true}));
}

TEST(CheckBox, DrawsTheMarkOnlyWhileChecked) {
    Listener listener;
    CheckBox box("", {20.f, 20.f}, listener.callback(), CheckBox::LabelRight, false);
    // (37, 21) lies on the long stroke near the square's top-right corner; (29, 29) is empty
    // inside the square either way.
    const sf::Image off = renderToImage(box, 60, 60);
    EXPECT_EQ(off.getPixel(37, 21), sf::Color::Black);
    box.toggle();
    const sf::Image on = renderToImage(box, 60, 60);
    EXPECT_EQ(on.getPixel(37, 21), sf::Color::White);
    EXPECT_EQ(on.getPixel(22, 23), sf::Color::Black);
    // The outline sits outside the square, translucent white over black.
    const sf::Color outline = on.getPixel(19, 30);
    EXPECT_GT(outline.r, 100);
    EXPECT_LT(outline.r, 255);
}

} // namespace
