// The pause's veil: how it looks over a scene, that the scene is painted once a pause and again
// only when told, and that the window lays the same picture as an off-screen target shows.
#include "PauseVeil.hpp"
#include "ColourComparison.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kit;

namespace {

constexpr unsigned Width = 240;
constexpr unsigned Height = 160;
constexpr unsigned WordSize = 40;
const sf::Color Veil(0, 0, 0, 128); // half-transparent black, as every game's pause shows it
// Around the middle, where the word stands; a word of 40 pixels is narrower than this.
const sf::IntRect WordBox(40, 50, 160, 60);

const sf::Font& font() {
    static sf::Font loaded;
    static const bool ok = loaded.loadFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Fonts/sansation.ttf");
    EXPECT_TRUE(ok);
    return loaded;
}

// A scene of two halves, red and green, repainted in whatever colour it is told; it counts how
// often it is painted.
struct Scene {
    sf::Color left = sf::Color(200, 40, 40);
    sf::Color right = sf::Color(40, 200, 60);
    int paintings = 0;
    void operator()(sf::RenderTarget& target) {
        ++paintings;
        sf::RectangleShape half(sf::Vector2f(Width / 2.f, static_cast<float>(Height)));
        half.setFillColor(left);
        target.draw(half);
        half.setPosition(Width / 2.f, 0.f);
        half.setFillColor(right);
        target.draw(half);
    }
    sf::Color at(unsigned x) const { return x < Width / 2 ? left : right; }
};

sf::Image laidInto(sf::RenderTexture& target, PauseVeil& veil, Scene& scene) {
    target.clear(sf::Color::Blue); // nothing of it may show through the opaque picture
    veil.lay(target, [&](sf::RenderTarget& into) { scene(into); });
    target.display();
    return target.getTexture().copyToImage();
}

bool isWhite(sf::Color c) {
    return c.r > 240 && c.g > 240 && c.b > 240;
}

void eachPixel(const sf::Image& shot, const std::function<void(unsigned, unsigned, sf::Color)>& look) {
    for (unsigned y = 0; y < shot.getSize().y; ++y)
        for (unsigned x = 0; x < shot.getSize().x; ++x)
            look(x, y, shot.getPixel(x, y));
}

TEST(PauseVeil, DarkensTheWholeSceneByHalfAndWritesPauseInWhiteAcrossItsMiddle) {
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(Width, Height));
    PauseVeil veil({Width, Height}, font(), WordSize, 0);
    Scene scene;
    const sf::Image shot = laidInto(target, veil, scene);
    int wrong = 0, white = 0, whiteElsewhere = 0;
    eachPixel(shot, [&](unsigned x, unsigned y, sf::Color c) {
        if (WordBox.contains(static_cast<int>(x), static_cast<int>(y))) {
            white += isWhite(c) ? 1 : 0;
            return;
        }
        whiteElsewhere += isWhite(c) ? 1 : 0;
        wrong += colourDistance(c, blendOver(Veil, scene.at(x))) > 3 ? 1 : 0;
    });
    EXPECT_EQ(wrong, 0) << "outside the word, the scene under half-transparent black";
    EXPECT_GT(white, 200) << "\"Pause\" in the middle";
    EXPECT_EQ(whiteElsewhere, 0);
}

TEST(PauseVeil, OverAPartOfTheSceneLeavesTheRestAsItIsAndCentresTheWordInThatPart) {
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(Width, Height));
    // The right half veiled, the left one as bright as ever.
    const sf::FloatRect part(Width / 2.f, 0.f, Width / 2.f, static_cast<float>(Height));
    PauseVeil veil({Width, Height}, font(), WordSize / 2, 0, part);
    Scene scene;
    const sf::Image shot = laidInto(target, veil, scene);
    int wrong = 0, whiteLeft = 0, whiteRight = 0;
    eachPixel(shot, [&](unsigned x, unsigned y, sf::Color c) {
        if (x < Width / 2) {
            wrong += colourDistance(c, scene.left) > 0 ? 1 : 0;
            whiteLeft += isWhite(c) ? 1 : 0;
            return;
        }
        whiteRight += isWhite(c) ? 1 : 0;
        const bool middle = x > Width * 3 / 4 - 40 && x < Width * 3 / 4 + 40 && y > 60 && y < 100;
        if (!middle)
            wrong += colourDistance(c, blendOver(Veil, scene.right)) > 3 ? 1 : 0;
    });
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(whiteLeft, 0);
    EXPECT_GT(whiteRight, 50) << "the word in the middle of the veiled part";
}

TEST(PauseVeil, PaintsTheSceneOnceForAPauseAndAgainOnlyAfterForget) {
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(Width, Height));
    PauseVeil veil({Width, Height}, font(), WordSize, 0);
    Scene scene;
    for (int frame = 0; frame < 5; ++frame)
        laidInto(target, veil, scene);
    EXPECT_EQ(scene.paintings, 1) << "five paused frames, one painting of the scene";
    EXPECT_EQ(veil.paintings(), 1u);

    // What the scene would show now is not asked for: the picture is the one painted.
    scene.left = sf::Color(20, 20, 220);
    sf::Image shot = laidInto(target, veil, scene);
    EXPECT_LE(colourDistance(shot.getPixel(5, 5), blendOver(Veil, sf::Color(200, 40, 40))), 3);
    EXPECT_EQ(scene.paintings, 1);

    veil.forget();
    shot = laidInto(target, veil, scene);
    EXPECT_LE(colourDistance(shot.getPixel(5, 5), blendOver(Veil, scene.left)), 3) << "painted anew";
    laidInto(target, veil, scene);
    EXPECT_EQ(scene.paintings, 2);
    EXPECT_EQ(veil.paintings(), 2u);
}

TEST(PauseVeil,
     LaysIntoAWindowWhatItLaysIntoAnOffScreenTargetByTheCopyOrWithoutAlsoAfterTheWindowIsMadeAnew) {
    sf::RenderTexture offScreen;
    ASSERT_TRUE(offScreen.create(Width, Height, sf::ContextSettings(0, 0, 4)));
    PauseVeil reference({Width, Height}, font(), WordSize, 4);
    Scene referenceScene;
    const sf::Image expected = laidInto(offScreen, reference, referenceScene);

    sf::RenderWindow window(sf::VideoMode(Width, Height), "Schleierprobe", sf::Style::None,
                            sf::ContextSettings(0, 0, 4));
    window.setPosition({0, 0});
    PauseVeil veil({Width, Height}, font(), WordSize, 4);
    Scene scene;
    WindowCopy copy;
    const auto shown = [&] {
        window.clear(sf::Color::Blue);
        veil.lay(
            window, [&](sf::RenderTarget& into) { scene(into); }, &copy);
        sf::Texture copy;
        EXPECT_TRUE(copy.create(Width, Height));
        copy.update(window);
        window.display();
        return copy.copyToImage();
    };
    const auto differing = [&](const sf::Image& shot) {
        int count = 0;
        eachPixel(shot, [&](unsigned x, unsigned y, sf::Color c) {
            count += colourDistance(c, expected.getPixel(x, y)) > 3 ? 1 : 0;
        });
        return count;
    };
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(differing(shown()), 0) << "frame " << frame;
    EXPECT_EQ(scene.paintings, 1);
    EXPECT_EQ(copy.buffersMade(), 1u) << "not laid by the window's copy";

    // A window made anew (as F11 makes one): the picture is made for it again.
    window.create(sf::VideoMode(Width, Height), "Schleierprobe", sf::Style::None,
                  sf::ContextSettings(0, 0, 4));
    veil.renew();
    EXPECT_EQ(differing(shown()), 0) << "after the window was made anew";
    EXPECT_EQ(scene.paintings, 2);
    EXPECT_EQ(copy.buffersMade(), 2u);

    // Without the copy, the picture laid as a sprite.
    veil.forget();
    window.clear(sf::Color::Blue);
    veil.lay(window, [&](sf::RenderTarget& into) { scene(into); });
    sf::Texture plain;
    ASSERT_TRUE(plain.create(Width, Height));
    plain.update(window);
    window.display();
    EXPECT_EQ(differing(plain.copyToImage()), 0) << "without the window's copy";
}

} // namespace
