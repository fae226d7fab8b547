// The balls' picture: all balls in one draw, and a crowded field composited on the processor,
// must look as the balls drawn one by one, in the order of the line, each at its place, turn and
// colour.
#include "DuelFixture.hpp"

#include "BallLayer.hpp"
#include "BallPicture.hpp"
#include "Offscreen.hpp"
#include "Resourcemanager.hpp"
#include "SoftwareRenderer.hpp"
#include "Utf8.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

using namespace kit;

namespace prallduell {

namespace {

using PrallduellBallbild = DuelFixture;

// A court of one colour over the duel's whole 800 x 600 view (and beyond, in a smaller one).
struct PlainCourt {
    explicit PlainCourt(sf::Color colour) {
        sf::Image ground;
        ground.create(8, 8, colour);
        texture.loadFromImage(ground);
        sprite.setTexture(texture, true);
        sprite.setScale(100.f, 75.f);
    }
    PlainCourt(const PlainCourt&) = delete;
    sf::Texture texture;
    sf::Sprite sprite;
};

using Drawing = std::function<void(sf::RenderTarget&)>;

// The court and the balls drawn one by one, as sprites.
Drawing oneByOne(const std::vector<Ball>& balls, const sf::Sprite& court) {
    return [&balls, &court](sf::RenderTarget& target) {
        target.draw(court, sf::RenderStates(sf::BlendNone));
        for (const Ball& ball : balls)
            target.draw(ball);
    };
}
Drawing rendered(BallPicture& picture, const sf::Sprite& court) {
    return [&picture, &court](sf::RenderTarget& target) {
        picture.render(target, court, {});
    };
}
Drawing composited(BallLayer& layer, const std::vector<Ball>& balls, const sf::Sprite& court) {
    return [&layer, &balls, &court](sf::RenderTarget& target) {
        layer.render(target, balls, court, {});
    };
}

// The renderer's answer set for one test, and forgotten after it.
struct Pretending {
    explicit Pretending(bool software) { SoftwareRenderer::pretend(software); }
    ~Pretending() { SoftwareRenderer::stopPretending(); }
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

// Many balls crowded into a small part of the field, so most overlap: drawn in another order,
// the colours on top would differ. Some stand over the edges of the field. And one whose
// picture is a part of its texture, mirrored, as a sprite may show it. All of them would cover
// less than half the field, which the duel still draws in one draw, not as a layer.
std::vector<Ball> crowd() {
    // The match's own picture, smoothed as the duel smooths it for the wobble.
    resources().get<sf::Texture>("Grafik/Ball.png").setSmooth(true);
    const sf::Color colours[] = {sf::Color::White, sf::Color(255, 80, 80), sf::Color(80, 255, 80),
                                 sf::Color(80, 80, 255, 160)};
    std::srand(7);
    std::vector<Ball> balls;
    for (int i = 0; i < 500; ++i) {
        Ball ball;
        ball.setPosition(static_cast<float>(std::rand() % 4000) / 10.f - 10.f,
                         static_cast<float>(std::rand() % 3000) / 10.f - 10.f);
        ball.setRotation(static_cast<float>(std::rand() % 3600) / 10.f);
        ball.setColor(colours[i % 4]);
        balls.push_back(ball);
    }
    Ball part;
    part.setTextureRect(sf::IntRect(15, 0, -10, 20));
    part.setPosition(600.5f, 450.25f);
    part.setRotation(33.f);
    part.setScale(3.f, 3.f);
    balls.push_back(part);
    return balls;
}

// The field drawn into a window of the given size through the duel's view of its 800 x 600
// court, letterboxed as in full screen where the window's shape differs.
sf::Image throughTheCourt(const Drawing& drawing, unsigned width, unsigned height, sf::Color ground,
                          unsigned antialiasing = 0) {
    sf::RenderTexture canvas;
    if (!canvas.create(width, height, sf::ContextSettings(0, 0, antialiasing)))
        throw std::runtime_error("no off-screen texture: is a display running?");
    sf::View court(sf::FloatRect(0.f, 0.f, 800.f, 600.f));
    const float wide = static_cast<float>(width) / static_cast<float>(height) / (800.f / 600.f);
    if (wide > 1.f)
        court.setViewport(sf::FloatRect((1.f - 1.f / wide) / 2.f, 0.f, 1.f / wide, 1.f));
    else
        court.setViewport(sf::FloatRect(0.f, (1.f - wide) / 2.f, 1.f, wide));
    canvas.setView(court);
    canvas.clear(ground);
    drawing(canvas);
    canvas.display();
    return canvas.getTexture().copyToImage();
}

TEST_F(PrallduellBallbild, LooksAsTheBallsDrawnOneByOneInTheirOrderTurnAndColour) {
    const std::vector<Ball> balls = crowd();
    BallPicture batched(balls);
    BallLayer layered;
    const sf::Color ground(30, 60, 30);
    const PlainCourt court(ground);
    // The window as it opens, and full screen on a wide and on a tall display.
    const sf::Vector2u windows[] = {{800, 600}, {1280, 720}, {600, 800}};
    for (const sf::Vector2u window : windows) {
        const sf::Image each = throughTheCourt(oneByOne(balls, court.sprite), window.x, window.y, ground);
        const unsigned size = window.x * window.y;
        ASSERT_GT(inked(each), static_cast<int>(size / 16)) << "the balls are there to be compared";
        // In one draw the renderer blends ball after ball as it does them one by one. The
        // composite rounds a pixel to whole levels once, after all its balls, where the balls
        // one by one are rounded after each of them.
        const struct {
            const char* name;
            Drawing drawing;
            int levels;
        } ways[] = {{"in one draw", rendered(batched, court.sprite), 3},
                    {"composited", composited(layered, balls, court.sprite), 4}};
        for (const auto& way : ways) {
            const sf::Image got = throughTheCourt(way.drawing, window.x, window.y, ground);
            const Difference d = compare(got, each, way.levels);
            EXPECT_EQ(d.beyond, 0) << way.name << " in " << window.x << " x " << window.y
                                   << ": largest difference " << d.largest;
        }
        EXPECT_FALSE(batched.composited()) << "the balls cover less than half the view";
    }

    // The picture unsmoothed, as the games without the wobble draw it: each pixel the texel under it.
    sf::Texture& picture = resources().get<sf::Texture>("Grafik/Ball.png");
    picture.setSmooth(false);
    const sf::Image each = throughTheCourt(oneByOne(balls, court.sprite), 800, 600, ground);
    const Difference once =
        compare(throughTheCourt(rendered(batched, court.sprite), 800, 600, ground), each, 3);
    EXPECT_EQ(once.beyond, 0) << "in one draw, unsmoothed: largest difference " << once.largest;
    const Difference layer =
        compare(throughTheCourt(composited(layered, balls, court.sprite), 800, 600, ground), each, 4);
    EXPECT_EQ(layer.beyond, 0) << "composited, unsmoothed: largest difference " << layer.largest;
    picture.setSmooth(true);
}

// Deep in a long match: balls everywhere on the court, most of it hidden under several of them.
std::vector<Ball> courtFullOfBalls() {
    resources().get<sf::Texture>("Grafik/Ball.png").setSmooth(true);
    std::srand(11);
    std::vector<Ball> balls(12000);
    for (Ball& ball : balls) {
        ball.setPosition(static_cast<float>(std::rand() % 8200) / 10.f - 10.f,
                         static_cast<float>(std::rand() % 6200) / 10.f - 10.f);
        ball.setRotation(static_cast<float>(std::rand() % 3600) / 10.f);
    }
    return balls;
}

// Squares of 32 x 32 pixels of the target in which nothing of the ground shows through: the
// balls drawn one by one on black and on white give the same pixels there.
int hiddenSquares(const sf::Image& onBlack, const sf::Image& onWhite) {
    int hidden = 0;
    for (unsigned top = 0; top + 32 <= onBlack.getSize().y; top += 32)
        for (unsigned left = 0; left + 32 <= onBlack.getSize().x; left += 32) {
            bool same = true;
            for (unsigned y = top; y < top + 32 && same; ++y)
                for (unsigned x = left; x < left + 32 && same; ++x)
                    same = onBlack.getPixel(x, y) == onWhite.getPixel(x, y);
            hidden += same ? 1 : 0;
        }
    return hidden;
}

TEST_F(PrallduellBallbild, ACourtFullOfBallsLooksAsTheBallsDrawnOneByOne) {
    const std::vector<Ball> balls = courtFullOfBalls();
    BallLayer layered;
    const PlainCourt black(sf::Color::Black), white(sf::Color::White);
    // The window as it opens, and full screen on a wide and on a tall display: the bars beside
    // the court keep what the window was cleared to.
    const sf::Vector2u windows[] = {{800, 600}, {1280, 720}, {600, 800}};
    for (const sf::Vector2u window : windows) {
        const sf::Image onBlack =
            throughTheCourt(oneByOne(balls, black.sprite), window.x, window.y, sf::Color::Black);
        const sf::Image onWhite =
            throughTheCourt(oneByOne(balls, white.sprite), window.x, window.y, sf::Color::White);
        ASSERT_GT(hiddenSquares(onBlack, onWhite), 20) << "the court is to be hidden in places";
        for (const PlainCourt* court : {&black, &white}) {
            const bool onTheBlack = court == &black;
            const sf::Color ground = onTheBlack ? sf::Color::Black : sf::Color::White;
            const Difference d = compare(
                throughTheCourt(composited(layered, balls, court->sprite), window.x, window.y, ground),
                onTheBlack ? onBlack : onWhite, 3);
            EXPECT_EQ(d.beyond, 0) << "in " << window.x << " x " << window.y << " on "
                                   << (onTheBlack ? "black" : "white") << ": largest difference "
                                   << d.largest;
        }
    }
}

// The duel's court with what lies on it under the balls: the scores, the count of balls, the
// paddles. A crowded field lays the court into its layer where nothing else lies on it.
struct CourtWithThings {
    CourtWithThings()
        : court(resources().get<sf::Texture>("Grafik/Hintergrund.png")),
          leftPaddle(resources().get<sf::Texture>("Grafik/Schläger.png")),
          rightPaddle(resources().get<sf::Texture>("Grafik/Schläger.png")),
          score(utf8("Punkte: 12"), resources().get<sf::Font>("../Fonts/sansation.ttf"), 30),
          count(utf8("Bälle: 12000"), resources().get<sf::Font>("../Fonts/sansation.ttf"), 30) {
        leftPaddle.setPosition(4.f, 260.f);
        rightPaddle.setPosition(780.f, 133.f); // across the edge of two rows of the layer's tiles
        score.setPosition(10.f, 5.f);
        count.setPosition(690.f, 557.f); // partly beyond the court, right and below
    }
    // Drawn as the duel draws them.
    void laid(sf::RenderTarget& target, BallPicture& balls) const {
        balls.render(target, court,
                     {{&count, count.getGlobalBounds()},
                      {&score, score.getGlobalBounds()},
                      {&rightPaddle, rightPaddle.getGlobalBounds()},
                      {&leftPaddle, leftPaddle.getGlobalBounds()}});
    }
    // All drawn by the renderer, one after the other, with or without the things on the court.
    void oneAfterTheOther(sf::RenderTarget& target, const std::vector<Ball>& balls,
                          bool things = true) const {
        target.draw(court, sf::RenderStates(sf::BlendNone));
        if (things)
            for (const sf::Drawable* thing :
                 {static_cast<const sf::Drawable*>(&count), static_cast<const sf::Drawable*>(&score),
                  static_cast<const sf::Drawable*>(&rightPaddle),
                  static_cast<const sf::Drawable*>(&leftPaddle)})
                target.draw(*thing);
        for (const Ball& ball : balls)
            target.draw(ball);
    }
    sf::Sprite court, leftPaddle, rightPaddle;
    sf::Text score, count;
};

// A court crowded in its middle, and with fewer balls beside it, over the paddles and texts,
// so these show between the balls.
std::vector<Ball> crowdedMiddle() {
    std::vector<Ball> balls = courtFullOfBalls();
    for (std::size_t i = 0; i < balls.size(); ++i)
        if (i % 12 != 0)
            balls[i].setPosition(150.f + static_cast<float>(std::rand() % 5000) / 10.f,
                                 static_cast<float>(std::rand() % 6200) / 10.f - 10.f);
    return balls;
}

TEST_F(PrallduellBallbild, OnTheCourtTheBallsLieOverTheCourtAndWhatLiesOnIt) {
    const std::vector<Ball> full = crowdedMiddle(), few = crowd();
    BallPicture crowded(full), sparse(few);
    CourtWithThings court;
    // The window as it opens, with and without its samples, and full screen on a wide and on
    // a tall display, whose bars stay as the window was cleared; and on a display of 1680 x
    // 1050 turned upright, whose rows end in part of four pixels.
    const struct {
        unsigned width, height, antialiasing;
    } windows[] = {{800, 600, 0}, {800, 600, 4}, {1280, 720, 0}, {600, 800, 0}, {1050, 1680, 0}};
    for (const auto& window : windows) {
        const auto drawn = [&](const Drawing& drawing) {
            return throughTheCourt(drawing, window.width, window.height, sf::Color::Black,
                                   window.antialiasing);
        };
        const sf::Image each = drawn([&](sf::RenderTarget& target) { court.oneAfterTheOther(target, full); });
        const sf::Image withoutThings =
            drawn([&](sf::RenderTarget& target) { court.oneAfterTheOther(target, full, false); });
        ASSERT_GT(compare(each, withoutThings, 3).beyond, 2000)
            << "the things on the court show between the balls";
        // Rounded once in the composite, after every ball one by one: four levels at most.
        const Difference d =
            compare(drawn([&](sf::RenderTarget& target) { court.laid(target, crowded); }), each, 4);
        EXPECT_TRUE(crowded.composited()) << "the test display's renderer paints on the processor";
        EXPECT_EQ(d.beyond, 0) << "in " << window.width << " x " << window.height << " with "
                               << window.antialiasing << " samples: largest difference " << d.largest;
    }
    // A field of few balls is drawn as it was.
    const Difference d =
        compare(throughTheCourt([&](sf::RenderTarget& target) { court.laid(target, sparse); }, 800, 600,
                                sf::Color::Black),
                throughTheCourt([&](sf::RenderTarget& target) { court.oneAfterTheOther(target, few); }, 800,
                                600, sf::Color::Black),
                3);
    EXPECT_FALSE(sparse.composited());
    EXPECT_EQ(d.beyond, 0) << "few balls: largest difference " << d.largest;
    // The court's own pixels are taken anew when it changes, in a window of the same size.
    const auto laidIn800 = [&] {
        return throughTheCourt([&](sf::RenderTarget& target) { court.laid(target, crowded); }, 800, 600,
                               sf::Color::Black);
    };
    laidIn800();
    court.court.setColor(sf::Color(255, 160, 160));
    const Difference tinted =
        compare(laidIn800(),
                throughTheCourt([&](sf::RenderTarget& target) { court.oneAfterTheOther(target, full); }, 800,
                                600, sf::Color::Black),
                4);
    EXPECT_EQ(tinted.beyond, 0) << "a tinted court: largest difference " << tinted.largest;
}

// On a graphics card the balls are one vertex array, however crowded the field: it paints
// them faster than the processor composites them.
TEST_F(PrallduellBallbild, OnAGraphicsCardACrowdedFieldIsDrawnAsOneVertexArray) {
    const std::vector<Ball> full = crowdedMiddle();
    BallPicture picture(full);
    CourtWithThings court;
    const auto laid = [&] {
        return throughTheCourt([&](sf::RenderTarget& target) { court.laid(target, picture); }, 800, 600,
                               sf::Color::Black);
    };
    const sf::Image each = throughTheCourt(
        [&](sf::RenderTarget& target) { court.oneAfterTheOther(target, full); }, 800, 600, sf::Color::Black);
    {
        const Pretending card(false);
        const Difference d = compare(laid(), each, 3);
        EXPECT_FALSE(picture.composited());
        EXPECT_EQ(d.beyond, 0) << "on a graphics card: largest difference " << d.largest;
    }
    {
        const Pretending processor(true);
        const Difference d = compare(laid(), each, 4);
        EXPECT_TRUE(picture.composited());
        EXPECT_EQ(d.beyond, 0) << "on the processor: largest difference " << d.largest;
    }
}

// Drawn as the duel draws it, into a picture of the given size.
struct Rendered : sf::Drawable {
    Rendered(BallPicture& p, const sf::Sprite& c) : picture(p), court(c) {}
    void draw(sf::RenderTarget& target, sf::RenderStates) const override {
        picture.render(target, court, {});
    }
    BallPicture& picture;
    const sf::Sprite& court;
};
struct Composited : sf::Drawable {
    Composited(BallLayer& l, const std::vector<Ball>& b, const sf::Sprite& c)
        : layer(l), balls(b), court(c) {}
    void draw(sf::RenderTarget& target, sf::RenderStates) const override {
        layer.render(target, balls, court, {});
    }
    BallLayer& layer;
    const std::vector<Ball>& balls;
    const sf::Sprite& court;
};

TEST_F(PrallduellBallbild, NoBallsDrawNothingAndAMissingPictureDrawsNoBall) {
    const sf::Color ground(30, 60, 30);
    const PlainCourt court(ground);
    std::vector<Ball> balls;
    BallPicture batchedPicture(balls);
    BallLayer layer;
    const Rendered batched(batchedPicture, court.sprite);
    const Composited layered(layer, balls, court.sprite);
    for (const sf::Drawable* way :
         {static_cast<const sf::Drawable*>(&batched), static_cast<const sf::Drawable*>(&layered)})
        EXPECT_EQ(inked(renderToImage(*way, 100, 100, ground)), 0);

    const sf::Texture empty; // what the cache gives for a missing picture file
    Ball bare = ballAt(10, 10, 1, 1);
    bare.setTexture(empty, true);
    balls.push_back(bare);
    balls.push_back(ballAt(50, 50, 1, 1));
    for (const sf::Drawable* way :
         {static_cast<const sf::Drawable*>(&batched), static_cast<const sf::Drawable*>(&layered)}) {
        const sf::Image picture = renderToImage(*way, 100, 100, ground);
        EXPECT_EQ(picture.getPixel(20, 20), ground);
        EXPECT_NE(picture.getPixel(60, 60), ground);
    }
}

} // namespace

} // namespace prallduell
