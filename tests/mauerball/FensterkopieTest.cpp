// The window's own copy of the field's canvas, in a window of the test's on the test display:
// what the copy lays into the window is what the canvas drawn as a sprite shows.
#include "Fensterkopie.hpp"
#include "Bildvergleich.hpp"
#include "Feld.hpp"
#include "Levelordner.hpp"
#include "SoftwareRenderer.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <sstream>

using namespace kit;

namespace mauerball {

namespace {

constexpr unsigned Width = 1024;
constexpr unsigned Height = 768;

// The window as the game makes it: 1024 x 768, antialiasing 4.
void open(sf::RenderWindow& window) {
    window.create(sf::VideoMode(Width, Height), "Fensterkopie", sf::Style::Close,
                  sf::ContextSettings(0, 0, 4));
}

// What the window's back buffer holds, before it is shown.
sf::Image frameOf(sf::RenderWindow& window) {
    sf::Texture shot;
    EXPECT_TRUE(shot.create(window.getSize().x, window.getSize().y));
    shot.update(window);
    return shot.copyToImage();
}

void load(Feld& field, const std::string& level) {
    std::istringstream in(level);
    field.load(in);
}

// A picture of fine stripes and steps, where a pixel's shift or a texel's would show.
sf::Texture pattern() {
    sf::Image image;
    image.create(Width, Height);
    for (unsigned y = 0; y < Height; ++y)
        for (unsigned x = 0; x < Width; ++x)
            image.setPixel(x, y,
                           sf::Color(static_cast<sf::Uint8>(x * 7), static_cast<sf::Uint8>(y * 3),
                                     static_cast<sf::Uint8>(x ^ y)));
    sf::Texture texture;
    EXPECT_TRUE(texture.loadFromImage(image));
    return texture;
}

sf::View onViewport(const sf::FloatRect& viewport) {
    sf::View view(sf::FloatRect(0.f, 0.f, static_cast<float>(Width), static_cast<float>(Height)));
    view.setViewport(viewport);
    return view;
}

// What the copy lays into the window is what painting straight into the window gives, on the
// whole window and on viewports scaled and moved; a painting already in the buffer is laid
// again without painting, a new one is painted.
TEST(Fensterkopie, LaysWhatPaintingIntoTheWindowWouldShow) {
    sf::RenderWindow window;
    open(window);
    const sf::Texture texture = pattern();
    const sf::Sprite picture(texture);
    const struct {
        sf::View view;
        const char* name;
    } views[] = {
        {onViewport({0.f, 0.f, 1.f, 1.f}), "the whole window"},
        {onViewport({0.1f, 0.05f, 0.8f, 0.9f}), "letterboxed, scaled down"},
        {onViewport({0.f, 0.25f, 1.f, 0.5f}), "a band across the middle"},
    };
    Fensterkopie copy;
    unsigned painting = 0;
    for (const auto& v : views) {
        window.setView(v.view);
        window.clear(sf::Color::Red);
        window.draw(picture, sf::BlendNone);
        const sf::Image straight = frameOf(window);
        window.display();

        const sf::IntRect viewport = window.getViewport(v.view);
        int paints = 0;
        ++painting;
        for (int frame = 0; frame < 2; ++frame) {
            window.clear(sf::Color::Red);
            ASSERT_TRUE(copy.lay(window, viewport, painting,
                                 [&] {
                                     ++paints;
                                     window.draw(picture, sf::BlendNone);
                                 }))
                << "no copy on the test display, " << v.name;
            const Abstand found = abstand(frameOf(window), straight, 0);
            window.display();
            EXPECT_EQ(found.differing, 0) << v.name << ", frame " << frame << ": first at " << found.where;
        }
        EXPECT_EQ(paints, 1) << v.name << ": painted once, then laid as it was";

        // A new painting is painted, not the old one laid.
        window.clear(sf::Color::Red);
        ASSERT_TRUE(copy.lay(window, viewport, ++painting, [&] { window.clear(sf::Color::Blue); }));
        const sf::Image frame = frameOf(window);
        window.display();
        EXPECT_EQ(frame.getPixel(static_cast<unsigned>(viewport.left + viewport.width / 2),
                                 static_cast<unsigned>(viewport.top + viewport.height / 2)),
                  sf::Color::Blue)
            << v.name;
    }

    // A window made anew at another size, the painting unchanged: the copy gets a buffer of
    // the new size, or the pixels beyond the old one would stay unlaid.
    window.create(sf::VideoMode(1200, 900), "Fensterkopie", sf::Style::Close, sf::ContextSettings(0, 0, 4));
    window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(Width), static_cast<float>(Height))));
    window.clear(sf::Color::Red);
    window.draw(picture, sf::BlendNone);
    const sf::Image straight = frameOf(window);
    window.display();
    window.clear(sf::Color::Red);
    ASSERT_TRUE(copy.lay(window, window.getViewport(window.getView()), painting, [&] {
        window.draw(picture, sf::BlendNone);
    })) << "no copy in the window made anew";
    const Abstand found = abstand(frameOf(window), straight, 0);
    window.display();
    EXPECT_EQ(found.differing, 0) << "in the window made anew at 1200 x 900: first at " << found.where;
}

// The field laid into the window against the same field drawn into an off-screen frame, where
// its canvas is drawn as a sprite: alike pixel for pixel, after a brick vanished and for a
// field made anew. (Scaled, a window and an off-screen frame round apart, sprite or not.)
TEST(Fensterkopie, TheFieldInTheWindowLooksAsItsCanvasDrawnAsASprite) {
    Levelordner ordner;
    sf::RenderWindow window;
    open(window);
    auto expectAlike = [&](const Feld& field, const char* when) {
        window.clear(sf::Color::Red);
        window.draw(field);
        const sf::Image inWindow = frameOf(window);
        window.display();
        const sf::Image asSprite = photographFrame(Width, Height, [&](sf::RenderTarget& t) {
            t.clear(sf::Color::Red);
            t.draw(field);
        });
        const Abstand found = abstand(inWindow, asSprite, 0);
        EXPECT_EQ(found.differing, 0) << when << ": first at " << found.where;
        return asSprite;
    };

    Feld field;
    load(field, cells({{0, 0, 'F'}, {7, 7, 'P'}, {8, 7, 'N'}, {14, 14, 'P'}}));
    const sf::Image loaded = expectAlike(field, "a level loaded");
    field.hit(7, 7);
    const sf::Image vanished = expectAlike(field, "a brick vanished");
    // Alike only counts where the vanishing shows: without the bricks' pictures (a data folder
    // not found) both frames would be the bare backdrop.
    EXPECT_GT(abstand(loaded, vanished, 0).differing, 100) << "the vanished brick does not show";
    Feld another;
    load(another, cells({{3, 4, 'N'}}));
    expectAlike(another, "another field");
}

// On a graphics card the field is its canvas drawn as a sprite, into the window too: the
// pixels the window's copy lays where the renderer paints on the processor.
TEST(Fensterkopie, OnAGraphicsCardTheFieldInTheWindowIsItsCanvasDrawnAsASprite) {
    Levelordner ordner;
    sf::RenderWindow window;
    open(window);
    Feld field;
    load(field, cells({{0, 0, 'F'}, {7, 7, 'P'}, {8, 7, 'N'}, {14, 14, 'P'}}));
    auto inWindow = [&] {
        window.clear(sf::Color::Red);
        window.draw(field);
        const sf::Image frame = frameOf(window);
        window.display();
        return frame;
    };
    const sf::Image copied = inWindow();
    struct Pretending {
        Pretending() { SoftwareRenderer::pretend(false); }
        ~Pretending() { SoftwareRenderer::stopPretending(); }
    } card;
    const sf::Image plain = inWindow();
    const Abstand found = abstand(plain, copied, 0);
    EXPECT_EQ(found.differing, 0) << "first at " << found.where;
    sf::Image red;
    red.create(Width, Height, sf::Color::Red);
    EXPECT_EQ(abstand(plain, red, 0).differing, static_cast<int>(Width * Height))
        << "the field covers the window";
}

} // namespace

} // namespace mauerball
