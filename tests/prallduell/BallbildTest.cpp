// The balls' picture: all balls in one draw must look as the balls drawn one by one, in the
// order of the line, each at its place, turn and colour.
#include "Spielfeld.hpp"

#include "Ballbild.hpp"
#include "Offscreen.hpp"
#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

using PrallduellBallbild = Spielfeld;

// The balls drawn one by one, as sprites.
struct OneByOne : sf::Drawable {
    explicit OneByOne(const std::vector<Ball>& b) : balls(b) {}
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override {
        for (const Ball& ball : balls)
            target.draw(ball, states);
    }
    const std::vector<Ball>& balls;
};

// The largest difference of one channel between the two pictures, and how many pixels differ
// by more than the given levels.
struct Difference {
    int largest = 0;
    int beyond = 0;
};
Difference compare(const sf::Image& one, const sf::Image& other, int levels) {
    Difference d;
    for (unsigned y = 0; y < one.getSize().y; ++y)
        for (unsigned x = 0; x < one.getSize().x; ++x) {
            const sf::Color a = one.getPixel(x, y);
            const sf::Color b = other.getPixel(x, y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            d.largest = std::max(d.largest, most);
            d.beyond += most > levels ? 1 : 0;
        }
    return d;
}

// Pixels of a picture that are not the background: the balls' ink.
int inked(const sf::Image& picture) {
    int n = 0;
    for (unsigned y = 0; y < picture.getSize().y; ++y)
        for (unsigned x = 0; x < picture.getSize().x; ++x)
            n += picture.getPixel(x, y) != sf::Color(30, 60, 30) ? 1 : 0;
    return n;
}

TEST_F(PrallduellBallbild, LooksAsTheBallsDrawnOneByOneInTheirOrderTurnAndColour) {
    // The match's own picture, smoothed as the duel smooths it for the wobble.
    resources().get<sf::Texture>("Grafik/Ball.png").setSmooth(true);
    const sf::Color colours[] = {sf::Color::White, sf::Color(255, 80, 80), sf::Color(80, 255, 80),
                                 sf::Color(80, 80, 255, 160)};
    std::srand(7);
    std::vector<Ball> balls;
    // Many balls crowded into a small part of the field, so most overlap: drawn in another
    // order, the colours on top would differ. Some stand over the edges of the field.
    for (int i = 0; i < 600; ++i) {
        Ball ball;
        ball.setPosition(static_cast<float>(std::rand() % 4000) / 10.f - 10.f,
                         static_cast<float>(std::rand() % 3000) / 10.f - 10.f);
        ball.setRotation(static_cast<float>(std::rand() % 3600) / 10.f);
        ball.setColor(colours[i % 4]);
        balls.push_back(ball);
    }
    // And one whose picture is a part of its texture, mirrored, as a sprite may show it.
    Ball part;
    part.setTextureRect(sf::IntRect(15, 0, -10, 20));
    part.setPosition(600.5f, 450.25f);
    part.setRotation(33.f);
    part.setScale(3.f, 3.f);
    balls.push_back(part);

    const Ballbild batched(balls);
    const sf::Color ground(30, 60, 30);
    const sf::Image once = renderToImage(batched, 800, 600, ground);
    const sf::Image each = renderToImage(OneByOne(balls), 800, 600, ground);
    ASSERT_GT(inked(each), 60000) << "the balls are there to be compared";
    const Difference d = compare(once, each, 3);
    EXPECT_EQ(d.beyond, 0) << "largest difference " << d.largest;
}

TEST_F(PrallduellBallbild, NoBallsDrawNothingAndAMissingPictureDrawsNoBall) {
    const sf::Color ground(30, 60, 30);
    std::vector<Ball> balls;
    EXPECT_EQ(inked(renderToImage(Ballbild(balls), 100, 100, ground)), 0);

    const sf::Texture empty; // what the cache gives for a missing picture file
    Ball bare = ballAt(10, 10, 1, 1);
    bare.setTexture(empty, true);
    balls.push_back(bare);
    balls.push_back(ballAt(50, 50, 1, 1));
    const sf::Image picture = renderToImage(Ballbild(balls), 100, 100, ground);
    EXPECT_EQ(picture.getPixel(20, 20), ground);
    EXPECT_NE(picture.getPixel(60, 60), ground);
}

} // namespace
