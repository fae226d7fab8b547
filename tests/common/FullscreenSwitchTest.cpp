// The window/full-screen switch on the test display (1280 x 1024), with openers that make real
// windows or, like a desktop that refuses, none in full screen.
#include "FullscreenSwitch.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace kit;

namespace {

struct Made {
    unsigned width;
    unsigned height;
    sf::Uint32 style;
    bool operator==(const Made& o) const {
        return width == o.width && height == o.height && style == o.style;
    }
};

void PrintTo(const Made& m, std::ostream* os) {
    *os << m.width << " x " << m.height << (m.style == sf::Style::Fullscreen ? " full screen" : " window");
}

struct Opener {
    bool refuseFullScreen;
    std::vector<Made> made;
    void operator()(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style) {
        made.push_back({mode.width, mode.height, style});
        if (style == sf::Style::Fullscreen && refuseFullScreen) {
            window.close();
            return;
        }
        window.create(mode, "Umschalter", style);
    }
};

TEST(FullscreenSwitch, TakesTheWindowToTheDesktopsFullScreenAndBackWithTheSceneLetterboxed) {
    Opener opener{false, {}};
    FullscreenSwitch screen(sf::VideoMode(800, 600), sf::Style::Close, std::ref(opener));
    sf::RenderWindow window;
    screen.open(window);
    EXPECT_FALSE(screen.fullscreen());
    EXPECT_EQ(window.getSize(), sf::Vector2u(800, 600));
    EXPECT_EQ(window.getViewport(window.getView()), sf::IntRect(0, 0, 800, 600));

    screen.toggle(window);
    EXPECT_TRUE(screen.fullscreen());
    EXPECT_EQ(window.getSize(), sf::Vector2u(1280, 1024));
    // 1.6 times the scene, 32 black rows above and below.
    EXPECT_EQ(window.getViewport(window.getView()), sf::IntRect(0, 32, 1280, 960));
    EXPECT_EQ(screen.toScene(window, {640, 512}), sf::Vector2i(400, 300));

    screen.toggle(window);
    EXPECT_FALSE(screen.fullscreen());
    EXPECT_EQ(window.getSize(), sf::Vector2u(800, 600));
    EXPECT_EQ(window.getViewport(window.getView()), sf::IntRect(0, 0, 800, 600));
    EXPECT_EQ(screen.toScene(window, {640, 512}), sf::Vector2i(640, 512));

    const std::vector<Made> expected{
        {800, 600, sf::Style::Close}, {1280, 1024, sf::Style::Fullscreen}, {800, 600, sf::Style::Close}};
    EXPECT_EQ(opener.made, expected);
}

TEST(FullscreenSwitch, WhereTheDesktopRefusesFullScreenTheGameStaysInItsWindow) {
    Opener opener{true, {}};
    FullscreenSwitch screen(sf::VideoMode(1024, 768), sf::Style::Close, std::ref(opener));
    sf::RenderWindow window;
    screen.open(window);
    screen.toggle(window);
    EXPECT_FALSE(screen.fullscreen());
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.getSize(), sf::Vector2u(1024, 768));
    EXPECT_EQ(window.getViewport(window.getView()), sf::IntRect(0, 0, 1024, 768));
    const std::vector<Made> expected{
        {1024, 768, sf::Style::Close}, {1280, 1024, sf::Style::Fullscreen}, {1024, 768, sf::Style::Close}};
    EXPECT_EQ(opener.made, expected);
    // The next F11 tries again.
    opener.refuseFullScreen = false;
    screen.toggle(window);
    EXPECT_TRUE(screen.fullscreen());
    EXPECT_EQ(window.getSize(), sf::Vector2u(1280, 1024));
}

TEST(FullscreenSwitch, TheSwitchKeyIsF11Pressed) {
    sf::Event e;
    e.key = sf::Event::KeyEvent{sf::Keyboard::F11, false, false, false, false};
    e.type = sf::Event::KeyPressed;
    EXPECT_TRUE(FullscreenSwitch::isSwitchKey(e));
    e.type = sf::Event::KeyReleased;
    EXPECT_FALSE(FullscreenSwitch::isSwitchKey(e));
    e.type = sf::Event::KeyPressed;
    e.key.code = sf::Keyboard::F10;
    EXPECT_FALSE(FullscreenSwitch::isSwitchKey(e));
}

} // namespace
