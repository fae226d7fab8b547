// The window's own copy of a whole-scene picture, in windows of the test's on the test display
// (whose renderer paints on the processor): what the copy lays is what the picture drawn as a
// sprite shows; it is made once for each window; a copy the driver refuses ends the copying.
#include "WindowCopy.hpp"
#include "FrameDifference.hpp"
#include "GameWindow.hpp"
#include "SoftwareRenderer.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

using namespace kit;

namespace {

constexpr unsigned Width = 1024;
constexpr unsigned Height = 768;

// A window as the brick game makes one: antialiasing 4.
void open(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style) {
    window.create(mode, "Fensterkopie", style, sf::ContextSettings(0, 0, 4));
}

// What the window's back buffer holds, before it is shown.
sf::Image frameOf(sf::RenderWindow& window) {
    sf::Texture shot;
    EXPECT_TRUE(shot.create(window.getSize().x, window.getSize().y));
    shot.update(window);
    return shot.copyToImage();
}

// A picture of fine stripes and steps, where a pixel's shift or a texel's would show; another
// seed gives other stripes.
sf::Image pattern(unsigned seed) {
    sf::Image image;
    image.create(Width, Height);
    for (unsigned y = 0; y < Height; ++y)
        for (unsigned x = 0; x < Width; ++x)
            image.setPixel(x, y,
                           sf::Color(static_cast<sf::Uint8>(x * 7 + seed), static_cast<sf::Uint8>(y * 3),
                                     static_cast<sf::Uint8>((x ^ y) + seed * 5)));
    return image;
}

sf::View sceneOn(const sf::FloatRect& viewport) {
    sf::View view(sf::FloatRect(0.f, 0.f, static_cast<float>(Width), static_cast<float>(Height)));
    view.setViewport(viewport);
    return view;
}

// The frame the picture drawn as an opaque sprite gives, over red.
sf::Image drawnAsASprite(sf::RenderWindow& window, const sf::Texture& picture) {
    window.clear(sf::Color::Red);
    window.draw(sf::Sprite(picture), sf::BlendNone);
    const sf::Image frame = frameOf(window);
    window.display();
    return frame;
}

// The frame the copy gives, over red; empty where it laid nothing.
sf::Image laidByTheCopy(sf::RenderWindow& window, WindowCopy& copy, const sf::Texture& picture,
                        unsigned painting) {
    window.clear(sf::Color::Red);
    const bool laid = copy.lay(window, picture, painting);
    const sf::Image frame = frameOf(window);
    window.display();
    return laid ? frame : sf::Image();
}

void expectAlike(const sf::Image& found, const sf::Image& expected, const std::string& when) {
    ASSERT_EQ(found.getSize(), expected.getSize()) << when << ": nothing laid";
    const FrameDifference apart = frameDifference(found, expected, 0);
    EXPECT_EQ(apart.differing, 0) << when << ": first at " << apart.where;
}

// What the copy lays is the sprite's frame, on the whole window and on viewports scaled and
// moved. A painting already in the buffer is laid as it was, though the picture's texels have
// changed since; a new painting shows the new texels.
TEST(WindowCopy, LaysWhatThePictureDrawnAsASpriteShowsAndPaintsOnlyANewPainting) {
    sf::RenderWindow window;
    open(window, sf::VideoMode(Width, Height), sf::Style::Close);
    sf::Texture picture;
    ASSERT_TRUE(picture.loadFromImage(pattern(0)));
    const struct {
        sf::View view;
        const char* name;
    } views[] = {
        {sceneOn({0.f, 0.f, 1.f, 1.f}), "the whole window"},
        {sceneOn({0.1f, 0.05f, 0.8f, 0.9f}), "letterboxed, scaled down"},
        {sceneOn({0.f, 0.25f, 1.f, 0.5f}), "a band across the middle"},
    };
    WindowCopy copy;
    unsigned seed = 0;
    for (const auto& v : views) {
        window.setView(v.view);
        picture.update(pattern(seed));
        const sf::Image first = drawnAsASprite(window, picture);
        const unsigned painting = WindowCopy::newPainting();
        expectAlike(laidByTheCopy(window, copy, picture, painting), first, v.name);

        // The texels change, the painting does not: the copy still holds the first.
        picture.update(pattern(++seed));
        const sf::Image second = drawnAsASprite(window, picture);
        ASSERT_GT(frameDifference(first, second, 0).differing, 1000) << "the two patterns differ";
        expectAlike(laidByTheCopy(window, copy, picture, painting), first,
                    std::string(v.name) + ", the same painting laid again");
        expectAlike(laidByTheCopy(window, copy, picture, WindowCopy::newPainting()), second,
                    std::string(v.name) + ", a new painting");
    }
    EXPECT_EQ(copy.buffersMade(), 1u) << "one buffer for one window";

    // A window made anew, of the same size and of another: a buffer for each, the painting
    // unchanged. (A buffer of the old size would leave the pixels beyond it unlaid.)
    for (const sf::VideoMode mode : {sf::VideoMode(Width, Height), sf::VideoMode(1200, 900)}) {
        open(window, mode, sf::Style::Close);
        window.setView(sceneOn({0.f, 0.f, 1.f, 1.f}));
        const std::string size = std::to_string(mode.width) + " x " + std::to_string(mode.height);
        expectAlike(laidByTheCopy(window, copy, picture, WindowCopy::newPainting()),
                    drawnAsASprite(window, picture), "in the window made anew at " + size);
    }
    EXPECT_EQ(copy.buffersMade(), 3u);
}

// Where the copy cannot lay the picture pixel for pixel as the sprite would, or would gain
// nothing, it lays nothing and makes no buffer: the caller draws the picture.
TEST(WindowCopy, LaysNothingWhereTheViewDoesNotShowThePictureWholeOrOnAGraphicsCard) {
    sf::RenderWindow window;
    open(window, sf::VideoMode(Width, Height), sf::Style::Close);
    sf::Texture picture;
    ASSERT_TRUE(picture.loadFromImage(pattern(0)));
    sf::View turned = sceneOn({0.f, 0.f, 1.f, 1.f});
    turned.setRotation(90.f);
    sf::View moved = sceneOn({0.f, 0.f, 1.f, 1.f});
    moved.move(10.f, 0.f);
    const sf::View half(sf::FloatRect(0.f, 0.f, Width / 2.f, Height / 2.f));
    WindowCopy copy;
    for (const auto& c : {std::make_pair(turned, "a turned view"), std::make_pair(moved, "a moved view"),
                          std::make_pair(half, "a view of a part")}) {
        window.setView(c.first);
        EXPECT_FALSE(copy.lay(window, picture, WindowCopy::newPainting())) << c.second;
    }

    window.setView(sceneOn({0.f, 0.f, 1.f, 1.f}));
    sf::RenderTexture offScreen;
    ASSERT_TRUE(offScreen.create(Width, Height));
    EXPECT_FALSE(copy.lay(offScreen, picture, WindowCopy::newPainting())) << "a target that is no window";

    SoftwareRenderer::pretend(false);
    const bool onACard = copy.lay(window, picture, WindowCopy::newPainting());
    SoftwareRenderer::stopPretending();
    EXPECT_FALSE(onACard) << "a graphics card";
    EXPECT_EQ(copy.buffersMade(), 0u);

    EXPECT_TRUE(copy.lay(window, picture, WindowCopy::newPainting())) << "the test display's renderer";
}

// A copy the driver refuses shows nothing; the copy says so once, lays nothing from then on
// and lets its buffer go, even once the driver would copy again.
TEST(WindowCopy, ACopyTheDriverRefusesEndsTheCopyingForGood) {
    sf::RenderWindow window;
    open(window, sf::VideoMode(Width, Height), sf::Style::Close);
    sf::Texture picture;
    ASSERT_TRUE(picture.loadFromImage(pattern(0)));
    WindowCopy copy;
    const unsigned painting = WindowCopy::newPainting();
    ASSERT_TRUE(copy.lay(window, picture, painting));

    struct Refusing {
        Refusing() { WindowCopy::refuseCopiesForTests(true); }
        ~Refusing() { WindowCopy::refuseCopiesForTests(false); }
    };
    testing::internal::CaptureStderr();
    {
        Refusing refusing;
        EXPECT_FALSE(copy.lay(window, picture, painting)) << "a refused copy laid";
        EXPECT_FALSE(copy.lay(window, picture, painting)) << "tried again";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(copy.droppedForGood());
    EXPECT_NE(said.find("OpenGL error 0x502 while copying"), std::string::npos) << said;
    EXPECT_EQ(said.find("OpenGL error", said.find("OpenGL error") + 1), std::string::npos)
        << "said more than once: " << said;

    EXPECT_FALSE(copy.lay(window, picture, WindowCopy::newPainting())) << "after the refusal";
    open(window, sf::VideoMode(Width, Height), sf::Style::Close);
    EXPECT_FALSE(copy.lay(window, picture, WindowCopy::newPainting())) << "in a window made anew";
    EXPECT_EQ(copy.buffersMade(), 1u);
}

// The game's window keeps one copy: made once for the window, and once again for each window
// F11 makes, the full screen letterboxed (1.25 times the scene, 32 rows above it) and back.
TEST(WindowCopy, TheGamesWindowMakesItOnceForEachWindow) {
    GameWindow screen(sf::VideoMode(Width, Height), sf::Style::Close, &open);
    sf::RenderWindow window;
    screen.open(window);
    sf::Texture picture;
    ASSERT_TRUE(picture.loadFromImage(pattern(3)));
    const unsigned painting = WindowCopy::newPainting();
    const auto expectLaidInEveryFrame = [&](const char* where) {
        const sf::Image expected = drawnAsASprite(window, picture);
        for (int frame = 0; frame < 3; ++frame)
            expectAlike(laidByTheCopy(window, screen.windowCopy(), picture, painting), expected,
                        std::string(where) + ", frame " + std::to_string(frame));
    };
    expectLaidInEveryFrame("in the window");
    EXPECT_EQ(screen.windowCopy().buffersMade(), 1u);
    screen.toggleFullscreen();
    ASSERT_EQ(window.getSize(), sf::Vector2u(1280, 1024));
    expectLaidInEveryFrame("on the full screen");
    EXPECT_EQ(screen.windowCopy().buffersMade(), 2u);
    screen.toggleFullscreen();
    expectLaidInEveryFrame("in the window again");
    EXPECT_EQ(screen.windowCopy().buffersMade(), 3u);
}

} // namespace
