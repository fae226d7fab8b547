// The duel's frame loop, fed with hand-made events and keys: the menu, the match, the paddles,
// the jam, the speed effect and the win.
#include "DuelFixture.hpp"

#include "ChannelBank.hpp"
#include "ColourComparison.hpp"
#include "Duell.hpp"
#include "Offscreen.hpp"
#include "Spielstand.hpp"
#include "TimeSource.hpp"
#include "Utf8.hpp"

#include <SFML/Graphics/RenderTexture.hpp>

#include <cstdlib>

using namespace kit;

namespace prallduell {

namespace {

const char* const TingL = "Sound/TingL.wav";
const char* const TingR = "Sound/TingR.wav";

sf::Event keyPressed(sf::Keyboard::Key key) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = sf::Event::KeyEvent{key, false, false, false, false};
    return event;
}

sf::Event keyReleased(sf::Keyboard::Key key) {
    sf::Event event = keyPressed(key);
    event.type = sf::Event::KeyReleased;
    return event;
}

sf::Event focus(bool gained) {
    sf::Event event;
    event.type = gained ? sf::Event::GainedFocus : sf::Event::LostFocus;
    return event;
}

sf::Event mouse(sf::Event::EventType type, int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event event;
    event.type = type;
    event.mouseButton = sf::Event::MouseButtonEvent{button, x, y};
    return event;
}

sf::Event released(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    return mouse(sf::Event::MouseButtonReleased, x, y, button);
}

PaddleKeys holding(bool up, bool down, bool q, bool a) {
    PaddleKeys keys;
    keys.up = up;
    keys.down = down;
    keys.q = q;
    keys.a = a;
    return keys;
}

const PaddleKeys None{};

// Pixels of the jam text's colour in a strip of the picture.
int jamPixels(const sf::Image& shot, int left, int top, int width, int height) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const sf::Color c = shot.getPixel(x, y);
            n += std::abs(c.r - 200) + std::abs(c.g - 100) + std::abs(c.b - 100) < 30 ? 1 : 0;
        }
    return n;
}

struct DuelPicture : sf::Drawable {
    explicit DuelPicture(Duell& d) : duel(d) {}
    void draw(sf::RenderTarget& target, sf::RenderStates) const override { duel.draw(target); }
    Duell& duel;
};

// The leftmost column of the win text's row in which white letters stand, or -1.
int firstWhiteColumn(const sf::Image& shot) {
    for (int x = 0; x < 800; ++x)
        for (int y = 300; y < 340; ++y) {
            const sf::Color c = shot.getPixel(x, y);
            if (c.r > 230 && c.g > 230 && c.b > 230)
                return x;
        }
    return -1;
}

class PrallduellDuell : public DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        std::srand(1); // no power-up turns up by chance where a test looks for one
    }

    void start(sf::Keyboard::Key variant) { duel.handleEvent(keyPressed(variant)); }

    // The match's one ball, put where the test wants it.
    Ball& ball(float x, float y, float vx, float vy) {
        Ball& first = duel.balls().front();
        first.setTextureRect(sf::IntRect(0, 0, 20, 20));
        first.setPosition(x, y);
        first.velocity = sf::Vector2f(vx, vy);
        return first;
    }

    // A power-up of the kind lying under the match's ball: the next frame collects it.
    void collect(int kind, float x) {
        duel.powerup().place(sf::Vector2f(x, 300), kind);
        ball(x, 300, 1, 1);
    }

    int count(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : heard)
            n += s == sound ? 1 : 0;
        return n;
    }

    Duell duel;
};

TEST_F(PrallduellDuell, TheMenuKeysStartTheirVariants) {
    const struct {
        sf::Keyboard::Key key;
        std::uint8_t mode;
        bool hard;
        float speed; // of the first ball, per component
    } cases[] = {
        {sf::Keyboard::L, OneBall, false, 1},       {sf::Keyboard::S, OneBall, true, 2},
        {sf::Keyboard::M, SeveralBalls, false, 1},  {sf::Keyboard::E, WobblingBall, false, 1},
        {sf::Keyboard::F, WobblingBalls, false, 1},
    };
    for (const auto& c : cases) {
        duel.backToMenu();
        start(c.key);
        ASSERT_TRUE(duel.inGame()) << c.key;
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(hard, c.hard);
        ASSERT_EQ(duel.balls().size(), 1u);
        EXPECT_FLOAT_EQ(std::abs(duel.balls().front().velocity.x), c.speed);
        EXPECT_FLOAT_EQ(speedFactor, 1.f);
    }
}

TEST_F(PrallduellDuell, AReleasedLeftButtonHitsAMenuButtonOnItsEdgesToo) {
    const struct {
        int x, y;
        int variant; // -1 nothing, 9 quit
        const char* why;
    } cases[] = {
        {415, 20, OneBall, "top left corner of \"Leichtes Spiel\""},
        {780, 100, OneBall, "its bottom right corner"},
        {414, 60, -1, "a pixel left of it"},
        {600, 110, -1, "between \"Leichtes\" and \"Schweres Spiel\""},
        {600, 120, OneBall, "top edge of \"Schweres Spiel\""},
        {600, 260, SeveralBalls, "\"Mehrere Bälle\""},
        {600, 400, WobblingBall, "bottom edge of \"Eiernder Ball\""},
        {780, 500, WobblingBalls, "bottom right corner of \"Eiernde Bälle\""},
        {600, 501, -1, "a pixel below the last button"},
        {385, 100, 9, "bottom right corner of \"Beenden\""},
        {20, 20, 9, "top left corner of \"Beenden\""},
        {386, 60, -1, "a pixel right of \"Beenden\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Duell fresh;
        fresh.handleEvent(mouse(sf::Event::MouseButtonPressed, c.x, c.y));
        EXPECT_FALSE(fresh.inGame()) << "a press alone does nothing";
        EXPECT_FALSE(fresh.closed());
        fresh.handleEvent(released(c.x, c.y, sf::Mouse::Right));
        EXPECT_FALSE(fresh.inGame()) << "nor does the right button";
        EXPECT_FALSE(fresh.closed());

        fresh.handleEvent(released(c.x, c.y));
        EXPECT_EQ(fresh.closed(), c.variant == 9);
        EXPECT_EQ(fresh.inGame(), c.variant >= 0 && c.variant < 9);
        if (fresh.inGame()) {
            EXPECT_EQ(mode, c.variant);
        }
    }
}

TEST_F(PrallduellDuell, KeysOfTheOtherStateDoNothing) {
    for (sf::Keyboard::Key key : {sf::Keyboard::H, sf::Keyboard::Q, sf::Keyboard::Up, sf::Keyboard::Escape}) {
        duel.handleEvent(keyPressed(key));
        EXPECT_FALSE(duel.inGame()) << key;
    }
    start(sf::Keyboard::E);
    // A ball no new match could start with: new balls start 200 pixels or more from the left.
    ball(1, 1, 0.5f, 0.5f);
    for (sf::Keyboard::Key key : {sf::Keyboard::B, sf::Keyboard::L, sf::Keyboard::S, sf::Keyboard::M,
                                  sf::Keyboard::F, sf::Keyboard::Escape}) {
        duel.handleEvent(keyPressed(key));
        EXPECT_TRUE(duel.inGame()) << key;
        EXPECT_FALSE(duel.closed()) << key;
        EXPECT_EQ(mode, WobblingBall) << key;
        ASSERT_EQ(duel.balls().size(), 1u) << key;
        EXPECT_EQ(duel.balls().front().getPosition(), sf::Vector2f(1, 1)) << key << " started no new match";
        EXPECT_EQ(duel.balls().front().velocity, sf::Vector2f(0.5f, 0.5f)) << key;
    }
    duel.handleEvent(released(100, 60));
    EXPECT_TRUE(duel.inGame()) << "\"Beenden\" is not there in a match";
}

TEST_F(PrallduellDuell, HOrTheMenuButtonLeadsBackToTheMenuAtNilAll) {
    const struct {
        sf::Event event;
        bool toMenu;
    } cases[] = {
        {keyPressed(sf::Keyboard::H), true}, {released(275, 15), true},
        {released(525, 75), true},           {released(274, 15), false},
        {released(400, 76), false},          {mouse(sf::Event::MouseButtonPressed, 400, 40), false},
    };
    for (const auto& c : cases) {
        start(sf::Keyboard::L);
        scoreLeft = 12;
        scoreRight = -4;
        duel.handleEvent(c.event);
        EXPECT_EQ(duel.inGame(), !c.toMenu);
        if (c.toMenu) {
            EXPECT_EQ(scoreLeft, 0);
            EXPECT_EQ(scoreRight, 0);
        }
        duel.backToMenu();
    }
}

TEST_F(PrallduellDuell, HeldKeysSteerOnlyWhileTheWindowHasTheKeyboardFocus) {
    sf::Event lost;
    lost.type = sf::Event::LostFocus;
    sf::Event gained;
    gained.type = sf::Event::GainedFocus;
    const PaddleKeys all = holding(true, true, true, true);
    const struct {
        const sf::Event* event; // the focus event of this frame, if any
        bool steers;
    } frames[] = {{nullptr, true}, {&lost, false}, {nullptr, false}, {&gained, true}, {nullptr, true}};
    start(sf::Keyboard::M);
    for (const auto& f : frames) {
        if (f.event != nullptr)
            duel.handleEvent(*f.event);
        const PaddleKeys keys = duel.steering(all);
        EXPECT_EQ(keys.up && keys.down && keys.q && keys.a, f.steers);
        EXPECT_EQ(keys.up || keys.down || keys.q || keys.a, f.steers);
    }
}

TEST_F(PrallduellDuell, AMatchIsDecidedByALeadOfFortyOneNotForty) {
    enum Winner { Nobody, Left, Right };
    const struct {
        int left, right;
        Winner winner;
    } cases[] = {{40, 0, Nobody}, {41, 0, Left},   {0, 40, Nobody},
                 {0, 41, Right},  {-5, 36, Right}, {100, 60, Nobody}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " : " + std::to_string(c.right));
        const bool decided = c.winner != Nobody;
        duel.backToMenu();
        start(sf::Keyboard::L);
        scoreLeft = c.left;
        scoreRight = c.right;
        ball(300, 450, 1, 1); // below the win text's row
        const float paddle = duel.rightPaddle().getPosition().y;
        TimeSource::advance(sf::milliseconds(100));
        duel.step(holding(true, false, false, false));
        EXPECT_EQ(duel.balls().front().getPosition() == sf::Vector2f(300, 450), decided)
            << "the balls stand still once it is decided";
        EXPECT_EQ(duel.rightPaddle().getPosition().y, paddle - 5.f) << "the paddles move on";

        // "Der linke Spieler hat gewonnen" begins at x = 50, "Der rechte ..." at x = 30.
        const int text = firstWhiteColumn(renderToImage(DuelPicture(duel)));
        if (c.winner == Nobody)
            EXPECT_EQ(text, -1);
        else if (c.winner == Left)
            EXPECT_TRUE(text >= 50 && text < 60) << text;
        else
            EXPECT_TRUE(text >= 30 && text < 40) << text;
    }
}

TEST_F(PrallduellDuell, PaddlesStopOneStepBeyondTheirLimitsAtMost) {
    const struct {
        bool right;
        float y;
        PaddleKeys keys;
        float after; // two frames later, five pixels a frame with several balls
    } cases[] = {
        {true, -43, holding(true, false, false, false), -48},
        {true, -45, holding(true, false, false, false), -45},
        {true, 553, holding(false, true, false, false), 558},
        {true, 555, holding(false, true, false, false), 555},
        {true, 100, holding(true, true, false, false), 100},
        {false, -43, holding(false, false, true, false), -48},
        {false, -45, holding(false, false, true, false), -45},
        {false, 553, holding(false, false, false, true), 558},
        {false, 555, holding(false, false, false, true), 555},
        {false, 200, holding(true, false, false, true), 210},
    };
    for (const auto& c : cases) {
        duel.backToMenu();
        start(sf::Keyboard::M);
        sf::Sprite& paddle = c.right ? duel.rightPaddle() : duel.leftPaddle();
        paddle.setPosition(paddle.getPosition().x, c.y);
        duel.step(c.keys);
        duel.step(c.keys);
        EXPECT_FLOAT_EQ(paddle.getPosition().y, c.after) << (c.right ? "right from " : "left from ") << c.y;
    }
}

TEST_F(PrallduellDuell, WithOneBallThePaddleSpeedFollowsTheBallFromTheNextFrameOn) {
    start(sf::Keyboard::L);
    ball(300, 300, -4, 1);
    const float y = duel.rightPaddle().getPosition().y;
    duel.step(holding(true, false, false, false));
    EXPECT_FLOAT_EQ(duel.rightPaddle().getPosition().y, y - 5.f);
    duel.step(holding(true, false, false, false));
    EXPECT_FLOAT_EQ(duel.rightPaddle().getPosition().y, y - 5.f - (4.f * 0.3f + 3.5f));
}

TEST_F(PrallduellDuell, AJammedPaddleIgnoresItsKeysForFiveSecondsThenComesFreeWithOneSound) {
    const struct {
        float x;
        bool right;
        const char* sound;
    } cases[] = {{300, false, TingL}, {500, true, TingR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        heard.clear();
        duel.backToMenu();
        start(sf::Keyboard::M);
        collect(Powerup::Jam, c.x);
        duel.step(None);
        ASSERT_EQ(c.right ? duel.rightFree() : duel.leftFree(), false);
        EXPECT_TRUE(c.right ? duel.leftFree() : duel.rightFree());
        const sf::Image shot = renderToImage(DuelPicture(duel));
        EXPECT_GT(jamPixels(shot, c.right ? 550 : 0, 40, 250, 40), 50) << "\"Paddle klemmt!\" on its side";
        EXPECT_EQ(jamPixels(shot, c.right ? 0 : 550, 40, 250, 40), 0) << "and not on the other";

        ball(600, 500, 1, 1); // off the square
        sf::Sprite& paddle = c.right ? duel.rightPaddle() : duel.leftPaddle();
        const float y = paddle.getPosition().y;
        const PaddleKeys up = holding(c.right, false, !c.right, false);
        TimeSource::advance(sf::milliseconds(4999));
        duel.step(up);
        EXPECT_EQ(paddle.getPosition().y, y) << "still jammed after 4999 ms";
        EXPECT_EQ(count(c.sound), 0);

        TimeSource::advance(sf::milliseconds(1));
        duel.step(up);
        EXPECT_LT(paddle.getPosition().y, y) << "free again at 5000 ms";
        duel.step(up);
        EXPECT_EQ(count(c.sound), 1) << "its sound once";
    }
}

TEST_F(PrallduellDuell, ASecondJamWhileJammedStartsTheFiveSecondsAgain) {
    start(sf::Keyboard::M);
    collect(Powerup::Jam, 300);
    duel.step(None);
    ASSERT_FALSE(duel.leftFree());
    ball(600, 500, 1, 1);
    TimeSource::advance(sf::milliseconds(3000));
    duel.step(None);
    collect(Powerup::Jam, 300); // no time has passed since: the ball stays on it
    duel.step(None);
    ball(600, 500, 1, 1);
    TimeSource::advance(sf::milliseconds(4999));
    duel.step(None);
    EXPECT_FALSE(duel.leftFree()) << "7999 ms after the first jam, 4999 after the second";
    TimeSource::advance(sf::milliseconds(1));
    duel.step(None);
    EXPECT_TRUE(duel.leftFree());
    EXPECT_EQ(count(TingL), 1);
}

TEST_F(PrallduellDuell, ASpeedPowerUpActsForFiveSeconds) {
    const struct {
        int kind;
        float factor;
    } cases[] = {{Powerup::Slow, 0.5f}, {Powerup::Fast, 1.5f}};
    for (const auto& c : cases) {
        duel.backToMenu();
        start(sf::Keyboard::L);
        collect(c.kind, 300);
        duel.step(None);
        EXPECT_FLOAT_EQ(speedFactor, c.factor);
        ball(600, 500, 1, 1);
        TimeSource::advance(sf::milliseconds(4999));
        duel.step(None);
        EXPECT_FLOAT_EQ(speedFactor, c.factor) << "after 4999 ms";
        TimeSource::advance(sf::milliseconds(1));
        duel.step(None);
        EXPECT_FLOAT_EQ(speedFactor, 1.f) << "after 5000 ms";
    }
}

TEST_F(PrallduellDuell, EachBallStepsWithTheMillisecondsTheFrameClockShowsWhenItsTurnComes) {
    start(sf::Keyboard::M);
    duel.balls() = {ballAt(300, 0, 1, -1), ballAt(400, 400, 1, 1)};
    // The first ball's bounce takes ten milliseconds of the frame, so the second finds the
    // clock 10 ms further on than the first did.
    soundHeard = [this](const std::string& path) {
        heard.push_back(path);
        TimeSource::advance(sf::milliseconds(10));
    };
    TimeSource::advance(sf::milliseconds(16));
    duel.step(None);
    ASSERT_EQ(heard, std::vector<std::string>{"Sound/Tock.wav"});
    // 1.5 pixels per unit and sixtieth of a second: 16 ms carry a ball of 1.5 units (after its
    // bounce) 2.16 pixels, 26 ms a ball of 1 unit 2.34.
    EXPECT_NEAR(duel.balls()[0].getPosition().x, 302.16f, 1e-3f);
    EXPECT_NEAR(duel.balls()[1].getPosition().x, 402.34f, 1e-3f);
    EXPECT_NEAR(duel.balls()[1].getPosition().y, 402.34f, 1e-3f);
}

TEST_F(PrallduellDuell, TheScoresShowWithTheRightOneEndingAt790AndTheBallCountInTheMultiBallGames) {
    start(sf::Keyboard::F);
    ball(300, 300, 5, 1); // splits in this frame, after the count is shown
    scoreLeft = -3;
    scoreRight = 7;
    duel.step(None);
    EXPECT_EQ(duel.leftScoreText().getString().toAnsiString(), "Punkte: -3");
    EXPECT_EQ(duel.rightScoreText().getString().toAnsiString(), "Punkte: 7");
    EXPECT_EQ(duel.ballCountText().getString(), sf::String(L"Bälle: 1"));
    const float narrowRight =
        duel.rightScoreText().getPosition().x + duel.rightScoreText().getLocalBounds().width;
    EXPECT_FLOAT_EQ(narrowRight, 790.f);

    scoreRight = -12345;
    duel.step(None);
    EXPECT_EQ(duel.ballCountText().getString(), sf::String(L"Bälle: 2"));
    const float wideRight =
        duel.rightScoreText().getPosition().x + duel.rightScoreText().getLocalBounds().width;
    EXPECT_FLOAT_EQ(wideRight, 790.f);
}

// The buttons as the menu and the match lay them out: top-left corner and size.
struct ButtonPlace {
    const char* label;
    float x, y, width, height;
};
const ButtonPlace MenuButtons[] = {
    {"Beenden (B)", 20, 20, 365, 80},          {"Leichtes Spiel (L)", 415, 20, 365, 80},
    {"Schweres Spiel (S)", 415, 120, 365, 80}, {"Mehrere Bälle (M)", 415, 220, 365, 80},
    {"Eiernder Ball (E)", 415, 320, 365, 80},  {"Eiernde Bälle (F)", 415, 420, 365, 80},
};
const ButtonPlace MatchButton{"Menü (H)", 275, 15, 250, 60};

TEST_F(PrallduellDuell, TheButtonsCarryTheirLabelsWordForWordCentredInFramesOfTheirPlaceAndSize) {
    std::vector<ButtonPlace> expected(std::begin(MenuButtons), std::end(MenuButtons));
    expected.push_back(MatchButton);
    const std::vector<const Button*> buttons = duel.buttons();
    ASSERT_EQ(buttons.size(), expected.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonPlace& e = expected[i];
        SCOPED_TRACE(e.label);
        const Button& button = *buttons[i];
        EXPECT_EQ(button.label().getString(), utf8(e.label));
        EXPECT_EQ(button.label().getCharacterSize(), 30u);
        EXPECT_EQ(button.label().getFillColor(), sf::Color::White);
        EXPECT_EQ(button.getPosition(), sf::Vector2f(e.x, e.y));
        EXPECT_EQ(button.frame().getSize(), sf::Vector2f(e.width, e.height));
        EXPECT_EQ(button.frame().getFillColor(), sf::Color::Transparent);
        EXPECT_EQ(button.frame().getOutlineColor(), sf::Color(255, 255, 255, 80));
        EXPECT_FLOAT_EQ(button.frame().getOutlineThickness(), 7.f);
        // The label's corner: half the room its width leaves across, and down half of what
        // the character size and its top leave.
        const sf::FloatRect text = button.label().getLocalBounds();
        EXPECT_FLOAT_EQ(button.label().getPosition().x, (e.width - text.width) * 0.5f);
        EXPECT_FLOAT_EQ(button.label().getPosition().y, (e.height - 30.f - text.top) * 0.5f);
    }
}

// Whether the picture shows a button's frame where the layout puts it: a translucent white
// line seven pixels wide just outside its left and top edges, the court right beyond it and
// inside the frame.
bool framed(const sf::Image& shot, const sf::Image& court, const ButtonPlace& b) {
    const sf::Color outline(255, 255, 255, 80);
    const int x = static_cast<int>(b.x);
    const int y = static_cast<int>(b.y);
    const int across = y + static_cast<int>(b.height) / 2; // a row through the left edge
    const int down = x + 5;                                // a column through the top edge
    auto line = [&](int px, int py) {
        return colourDistance(shot.getPixel(px, py), blendOver(outline, court.getPixel(px, py))) <= 6;
    };
    auto bare = [&](int px, int py) {
        return colourDistance(shot.getPixel(px, py), court.getPixel(px, py)) <= 6;
    };
    return line(x - 1, across) && line(x - 7, across) && bare(x - 8, across) && bare(x + 1, across) &&
           line(down, y - 1) && line(down, y - 7) && bare(down, y - 8) && bare(down, y + 1);
}

TEST_F(PrallduellDuell, TheMenuShowsItsSixFramesAndTheMatchOnlyItsOwn) {
    const sf::Image court = committedPicture("Prallduell/Grafik/Hintergrund.png");
    ASSERT_EQ(court.getSize(), sf::Vector2u(800, 600));
    const sf::Image menu = renderToImage(DuelPicture(duel));
    for (const ButtonPlace& b : MenuButtons)
        EXPECT_TRUE(framed(menu, court, b)) << b.label << " in the menu";
    EXPECT_FALSE(framed(menu, court, MatchButton)) << "no \"Menü (H)\" in the menu";

    start(sf::Keyboard::L);
    ball(600, 500, 1, 1);
    duel.step(None);
    const sf::Image match = renderToImage(DuelPicture(duel));
    EXPECT_TRUE(framed(match, court, MatchButton)) << "\"Menü (H)\" in the match";
    for (const ButtonPlace& b : MenuButtons)
        EXPECT_FALSE(framed(match, court, b)) << b.label << " not in the match";
}

TEST_F(PrallduellDuell, TheMatchTextsReadAsWrittenInTheirSizeColourAndPlace) {
    start(sf::Keyboard::F);
    ball(600, 500, 1, 1);
    scoreLeft = -3;
    scoreRight = 7;
    duel.step(None);
    const sf::Color jam(200, 100, 100, 255);
    const struct {
        const char* what;
        const sf::Text& text;
        const char* words;
        unsigned size;
        sf::Color colour;
        float left, top; // where the layout puts it
        bool rightEdge;  // left is where its right edge stands
    } cases[] = {
        {"left score", duel.leftScoreText(), "Punkte: -3", 30, sf::Color::White, 10, 5, false},
        {"right score", duel.rightScoreText(), "Punkte: 7", 30, sf::Color::White, 790, 5, true},
        {"ball count", duel.ballCountText(), "Bälle: 1", 30, sf::Color::White, 10, 557, false},
        {"left jam", duel.leftJamText(), "Paddle klemmt!", 30, jam, 5, 40, false},
        {"right jam", duel.rightJamText(), "Paddle klemmt!", 30, jam, 795, 40, true},
        {"left won", duel.leftWonText(), "Der linke Spieler hat gewonnen", 50, sf::Color::White, 50, 290,
         false},
        {"right won", duel.rightWonText(), "Der rechte Spieler hat gewonnen", 50, sf::Color::White, 30, 290,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text.getString(), utf8(c.words));
        EXPECT_EQ(c.text.getCharacterSize(), c.size);
        EXPECT_EQ(c.text.getFillColor(), c.colour);
        EXPECT_EQ(c.text.getStyle(), sf::Text::Regular);
        const float x = c.text.getPosition().x + (c.rightEdge ? c.text.getLocalBounds().width : 0.f);
        EXPECT_FLOAT_EQ(x, c.left);
        EXPECT_FLOAT_EQ(c.text.getPosition().y, c.top);
    }
}

// Pixels of an area that differ from the court under it.
int drawnIn(const sf::Image& shot, sf::IntRect area) {
    static const sf::Image court = committedPicture("Prallduell/Grafik/Hintergrund.png");
    int n = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            n += colourDistance(shot.getPixel(x, y), court.getPixel(x, y)) > 30 ? 1 : 0;
    return n;
}

TEST_F(PrallduellDuell, TheBallCountShowsOnlyInTheGamesWithSeveralBalls) {
    const sf::IntRect count(10, 557, 200, 40);
    const struct {
        sf::Keyboard::Key key;
        bool shown;
    } cases[] = {{sf::Keyboard::L, false},
                 {sf::Keyboard::S, false},
                 {sf::Keyboard::M, true},
                 {sf::Keyboard::E, false},
                 {sf::Keyboard::F, true}};
    for (const auto& c : cases) {
        duel.backToMenu();
        start(c.key);
        ball(600, 100, 1, 1);
        duel.step(None);
        const int ink = drawnIn(renderToImage(DuelPicture(duel)), count);
        if (c.shown)
            EXPECT_GT(ink, 50) << "\"Bälle: 1\" after key " << c.key;
        else
            EXPECT_EQ(ink, 0) << "nothing there after key " << c.key;
    }
}

TEST_F(PrallduellDuell, BallsAreDrawnWhileTheMatchRunsAndNotOnceItIsDecided) {
    const sf::IntRect where(300, 450, 20, 20);
    const struct {
        int left, right;
        bool drawn;
    } cases[] = {{0, 0, true}, {40, 0, true}, {41, 0, false}, {0, 41, false}};
    for (const auto& c : cases) {
        duel.backToMenu();
        start(sf::Keyboard::L);
        scoreLeft = c.left;
        scoreRight = c.right;
        ball(300, 450, 1, 1); // no time passes: it stays there
        duel.step(None);
        const int ink = drawnIn(renderToImage(DuelPicture(duel)), where);
        if (c.drawn)
            EXPECT_GT(ink, 100) << c.left << " : " << c.right;
        else
            EXPECT_EQ(ink, 0) << c.left << " : " << c.right;
    }
}

// Deep in a long match the balls are laid as one layer, with the court in it; the scores, the
// count of balls and the paddles must still show on the court beside the balls, as they do in a
// match of one ball.
TEST_F(PrallduellDuell, ACrowdedMatchShowsTheTextsAndPaddlesOnTheCourtBesideItsBalls) {
    start(sf::Keyboard::F);
    std::srand(5);
    std::vector<Ball> crowd(12000);
    for (Ball& b : crowd) { // a ball turned about its corner reaches 28 pixels beyond it
        b.setPosition(static_cast<float>(200 + std::rand() % 380), static_cast<float>(std::rand() % 580));
        b.setRotation(static_cast<float>(std::rand() % 360));
    }
    duel.balls() = crowd;
    duel.step(None); // no time passes: the balls stay, and the count reads 12000
    const sf::Image crowded = renderToImage(DuelPicture(duel));
    duel.balls().resize(1); // the count not counted again: no step
    const sf::Image one = renderToImage(DuelPicture(duel));
    EXPECT_GT(drawnIn(one, sf::IntRect(10, 557, 200, 40)), 50) << "\"Bälle: 12000\" is there to be seen";
    int differ = 0;
    for (unsigned y = 0; y < 600; ++y)
        for (unsigned x = 0; x < 800; ++x)
            if (x < 160 || x >= 620)
                differ += colourDistance(crowded.getPixel(x, y), one.getPixel(x, y)) > 9 ? 1 : 0;
    EXPECT_EQ(differ, 0) << "pixels beside the balls that differ from the match of one ball";
}

TEST_F(PrallduellDuell, APowerUpIsDrawnWithItsKindsPictureWhileItActsAndNotAfter) {
    const sf::Image court = committedPicture("Prallduell/Grafik/Hintergrund.png");
    const sf::IntRect square(300, 200, 40, 40);
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const sf::Image picture =
            committedPicture("Prallduell/Grafik/PU" + std::to_string(kind + 1) + ".png");
        ASSERT_EQ(picture.getSize(), sf::Vector2u(40, 40));
        duel.backToMenu();
        start(sf::Keyboard::M);
        ball(600, 500, 1, 1);
        duel.powerup().place(sf::Vector2f(300, 200), kind);
        duel.step(None);
        const sf::Image shot = renderToImage(DuelPicture(duel));
        int wrong = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const sf::Color expected =
                    blendOver(picture.getPixel(x, y), court.getPixel(300 + x, 200 + y));
                wrong += colourDistance(shot.getPixel(300 + x, 200 + y), expected) > 6 ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << "its picture on its square";

        duel.backToMenu();
        EXPECT_EQ(drawnIn(renderToImage(DuelPicture(duel)), square), 0) << "not in the menu";

        start(sf::Keyboard::M);
        ball(600, 500, 1, 1);
        TimeSource::advance(sf::milliseconds(10000));
        duel.step(None); // still shown in the frame its time runs out in
        duel.step(None);
        EXPECT_FALSE(duel.powerup().active());
        EXPECT_EQ(drawnIn(renderToImage(DuelPicture(duel)), square), 0) << "gone after its ten seconds";
    }
}

TEST_F(PrallduellDuell, ANewMatchResetsTheSpeedsTheBallsAndTheJamsAndKeepsThePaddlesAndThePowerUp) {
    start(sf::Keyboard::L);
    ball(300, 300, -4, 1);
    duel.step(None);
    ASSERT_FLOAT_EQ(duel.paddleSpeed(), 4.f * 0.3f + 3.5f);
    collect(Powerup::Fast, 300);
    duel.step(None);
    ASSERT_FLOAT_EQ(speedFactor, 1.5f);
    collect(Powerup::Jam, 300);
    duel.step(None);
    ASSERT_FALSE(duel.leftFree());
    ball(600, 500, 1, 1);
    duel.powerup().place(sf::Vector2f(450, 100), Powerup::Reverse);
    duel.rightPaddle().setPosition(780, 100);
    duel.leftPaddle().setPosition(20, 400);
    scoreLeft = 12;
    scoreRight = 4;
    duel.handleEvent(keyPressed(sf::Keyboard::H));
    ball(1, 1, 0.5f, 0.5f); // kept in the menu, as it was
    ASSERT_EQ(duel.balls().front().getPosition(), sf::Vector2f(1, 1));

    start(sf::Keyboard::S);
    EXPECT_FLOAT_EQ(speedFactor, 1.f);
    EXPECT_FLOAT_EQ(duel.paddleSpeed(), 5.f);
    EXPECT_TRUE(duel.leftFree());
    EXPECT_TRUE(duel.rightFree());
    EXPECT_EQ(scoreLeft, 0);
    EXPECT_EQ(scoreRight, 0);
    ASSERT_EQ(duel.balls().size(), 1u);
    const Ball& fresh = duel.balls().front();
    EXPECT_GE(fresh.getPosition().x, 200.f) << "a new ball, at a new place";
    EXPECT_FLOAT_EQ(std::abs(fresh.velocity.x), 2.f) << "of the hard game";
    EXPECT_FLOAT_EQ(std::abs(fresh.velocity.y), 2.f);
    EXPECT_TRUE(duel.powerup().active()) << "the power-up stays";
    EXPECT_EQ(duel.powerup().getPosition(), sf::Vector2f(450, 100));
    EXPECT_EQ(duel.powerup().kind(), Powerup::Reverse);
    EXPECT_EQ(duel.rightPaddle().getPosition(), sf::Vector2f(780, 100)) << "the paddles stay";
    EXPECT_EQ(duel.leftPaddle().getPosition(), sf::Vector2f(20, 400));
}

TEST_F(PrallduellDuell, TheMenuKeepsToTwentyFramesASecondAndAMatchToTheDisplay) {
    EXPECT_EQ(duel.frameLimit(), 20u) << "from the start";
    start(sf::Keyboard::L);
    // No window here, so no display's pace: the fallback of sixty a second.
    EXPECT_EQ(duel.frameLimit(), 60u);
    duel.handleEvent(keyPressed(sf::Keyboard::H));
    EXPECT_EQ(duel.frameLimit(), 20u);
}

TEST_F(PrallduellDuell, AMinuteOfPauseLeavesBallPaddlesAndEveryClockWhereTheyStood) {
    start(sf::Keyboard::L);
    collect(Powerup::Fast, 300);
    duel.step(None); // 1.5 times the speed for 5000 ms from here
    collect(Powerup::Jam, 300);
    duel.step(None); // the left paddle jammed for 5000 ms from here
    collect(Powerup::Jam, 500);
    duel.step(None); // and the right one, from the same moment
    ASSERT_FLOAT_EQ(speedFactor, 1.5f);
    ASSERT_FALSE(duel.leftFree());
    ASSERT_FALSE(duel.rightFree());
    duel.powerup().place(sf::Vector2f(500, 100), Powerup::Reverse); // 10000 ms to live
    TimeSource::advance(sf::milliseconds(3000));
    duel.step(None);
    ball(300, 300, 1, 1); // the frame clock has just been restarted
    TimeSource::advance(sf::milliseconds(10));
    const sf::Vector2f right = duel.rightPaddle().getPosition();
    const sf::Vector2f left = duel.leftPaddle().getPosition();

    duel.handleEvent(keyPressed(sf::Keyboard::P));
    ASSERT_TRUE(duel.paused());
    const PaddleKeys all = holding(true, false, true, false);
    for (int second = 0; second < 60; ++second) {
        TimeSource::advance(sf::milliseconds(1000));
        duel.step(all);
    }
    EXPECT_EQ(duel.balls().front().getPosition(), sf::Vector2f(300, 300)) << "the ball stands";
    EXPECT_EQ(duel.balls().front().velocity, sf::Vector2f(1, 1));
    EXPECT_EQ(duel.rightPaddle().getPosition(), right) << "held keys move no paddle";
    EXPECT_EQ(duel.leftPaddle().getPosition(), left);
    EXPECT_FLOAT_EQ(speedFactor, 1.5f) << "the speed effect waits";
    EXPECT_FALSE(duel.leftFree()) << "the jam waits";
    EXPECT_FALSE(duel.rightFree()) << "the right jam waits";
    EXPECT_TRUE(duel.powerup().active()) << "the power-up waits";
    EXPECT_TRUE(heard.empty() || heard.back() != TingL);
    EXPECT_EQ(count(TingR), 0);

    duel.handleEvent(keyReleased(sf::Keyboard::P));
    duel.handleEvent(keyPressed(sf::Keyboard::P));
    ASSERT_FALSE(duel.paused());
    // 10 ms before the pause and 6 after: 16 ms carry a ball of 1 unit at 1.5 times the speed
    // 1.5 x 1.5 x 0.016 x 60 = 2.16 pixels.
    TimeSource::advance(sf::milliseconds(6));
    duel.step(None);
    EXPECT_NEAR(duel.balls().front().getPosition().x, 302.16f, 1e-3f);
    EXPECT_NEAR(duel.balls().front().getPosition().y, 302.16f, 1e-3f);

    // 3016 ms of the jam and the effect have passed, 3016 of the power-up's life.
    ball(600, 500, 0, 0); // standing, off the power-up's square
    TimeSource::advance(sf::milliseconds(1983));
    duel.step(None);
    EXPECT_FALSE(duel.leftFree()) << "4999 ms jammed";
    EXPECT_FALSE(duel.rightFree()) << "4999 ms jammed, the right one";
    EXPECT_FLOAT_EQ(speedFactor, 1.5f) << "4999 ms of the effect";
    TimeSource::advance(sf::milliseconds(1));
    duel.step(None);
    EXPECT_TRUE(duel.leftFree()) << "free at 5000 ms";
    EXPECT_TRUE(duel.rightFree()) << "free at 5000 ms, the right one";
    EXPECT_FLOAT_EQ(speedFactor, 1.f) << "the effect over at 5000 ms";
    EXPECT_EQ(count(TingL), 1);
    EXPECT_EQ(count(TingR), 1);
    TimeSource::advance(sf::milliseconds(4999));
    duel.step(None);
    EXPECT_TRUE(duel.powerup().active()) << "9999 ms shown";
    TimeSource::advance(sf::milliseconds(1));
    duel.step(None);
    EXPECT_FALSE(duel.powerup().active()) << "gone at 10000 ms";
}

TEST_F(PrallduellDuell, PAndThePauseKeyPauseAMatchOnlyAndEitherResumesIt) {
    const struct {
        sf::Keyboard::Key pause, resume;
    } cases[] = {{sf::Keyboard::P, sf::Keyboard::P},
                 {sf::Keyboard::Pause, sf::Keyboard::Pause},
                 {sf::Keyboard::P, sf::Keyboard::Pause}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pause) + " then " + std::to_string(c.resume));
        duel.backToMenu();
        duel.handleEvent(keyPressed(c.pause));
        duel.handleEvent(keyReleased(c.pause));
        EXPECT_FALSE(duel.paused()) << "no pause in the menu";
        EXPECT_FALSE(duel.inGame());
        EXPECT_FALSE(duel.closed());

        start(sf::Keyboard::L);
        duel.handleEvent(keyPressed(c.pause));
        EXPECT_TRUE(duel.paused());
        for (int repeat = 0; repeat < 2; ++repeat) {
            duel.handleEvent(keyPressed(c.pause)); // the keyboard repeating a held key
            EXPECT_TRUE(duel.paused()) << "a key held down pauses once";
        }
        duel.handleEvent(keyReleased(c.pause));
        EXPECT_TRUE(duel.paused()) << "letting go resumes nothing";
        duel.handleEvent(keyPressed(c.resume));
        EXPECT_FALSE(duel.paused());
        duel.handleEvent(keyReleased(c.resume));
        EXPECT_TRUE(duel.inGame());
    }
}

TEST_F(PrallduellDuell, LosingTheFocusPausesAMatchUntilAPlayerResumesIt) {
    duel.handleEvent(focus(false));
    duel.handleEvent(focus(true));
    start(sf::Keyboard::L);
    EXPECT_FALSE(duel.paused()) << "a focus lost in the menu pauses no later match";

    ball(300, 300, 1, 1);
    duel.handleEvent(focus(false));
    EXPECT_TRUE(duel.paused());
    TimeSource::advance(sf::milliseconds(500));
    duel.step(None);
    duel.handleEvent(focus(true));
    EXPECT_TRUE(duel.paused()) << "the focus back resumes nothing by itself";
    duel.step(None);
    EXPECT_EQ(duel.balls().front().getPosition(), sf::Vector2f(300, 300));

    // P pressed in the duel before the focus went, let go elsewhere: the next press counts.
    duel.handleEvent(keyPressed(sf::Keyboard::P));
    EXPECT_FALSE(duel.paused());
    duel.handleEvent(focus(false));
    EXPECT_TRUE(duel.paused());
    duel.handleEvent(focus(true));
    duel.handleEvent(keyPressed(sf::Keyboard::P));
    EXPECT_FALSE(duel.paused());
}

TEST_F(PrallduellDuell, HAndTheMenuButtonLeaveAPausedMatchAndTheNextMatchRuns) {
    const sf::Event ways[] = {keyPressed(sf::Keyboard::H), released(400, 40)};
    for (const sf::Event& way : ways) {
        duel.backToMenu();
        start(sf::Keyboard::L);
        scoreLeft = 7;
        duel.handleEvent(keyPressed(sf::Keyboard::Pause));
        ASSERT_TRUE(duel.paused());
        for (sf::Keyboard::Key key : {sf::Keyboard::B, sf::Keyboard::S, sf::Keyboard::M}) {
            duel.handleEvent(keyPressed(key));
            EXPECT_TRUE(duel.inGame()) << key;
            EXPECT_FALSE(duel.closed()) << key;
        }
        duel.handleEvent(way);
        EXPECT_FALSE(duel.inGame());
        EXPECT_FALSE(duel.paused());
        EXPECT_EQ(scoreLeft, 0);
        duel.handleEvent(keyReleased(sf::Keyboard::Pause));

        start(sf::Keyboard::L);
        EXPECT_FALSE(duel.paused());
        ball(300, 300, 1, 1);
        TimeSource::advance(sf::milliseconds(1000));
        duel.step(None);
        // A second's flight of 1 unit: 1.5 x 60 = 90 pixels.
        EXPECT_NEAR(duel.balls().front().getPosition().x, 390.f, 1e-3f);
    }
}

TEST_F(PrallduellDuell, APausedMatchIsPaintedUnderTheVeilOncePerPauseAndAgainInTheNext) {
    start(sf::Keyboard::L);
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(800, 600));
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            duel.step(None);
            duel.draw(target);
        }
    };
    frames(2);
    EXPECT_EQ(duel.pauseVeil().paintings(), 0u) << "no veil in play";
    duel.handleEvent(keyPressed(sf::Keyboard::P));
    frames(5);
    EXPECT_EQ(duel.pauseVeil().paintings(), 1u) << "five paused frames, one picture";
    duel.handleEvent(keyReleased(sf::Keyboard::P));
    duel.handleEvent(keyPressed(sf::Keyboard::P));
    frames(2);
    duel.handleEvent(focus(false));
    frames(3);
    EXPECT_EQ(duel.pauseVeil().paintings(), 2u) << "the next pause paints the match as it stands then";
}

TEST_F(PrallduellDuell, APausedMatchShowsPauseOverTheDarkenedSceneAndTheSceneComesBackAfter) {
    start(sf::Keyboard::L);
    ball(100, 450, 1, 1);
    duel.step(None);
    const sf::Image running = renderToImage(DuelPicture(duel));
    duel.handleEvent(keyPressed(sf::Keyboard::P));
    duel.step(None);
    const sf::Image paused = renderToImage(DuelPicture(duel));

    // Outside the word the scene shows through a veil of half-transparent black: the court,
    // a paddle, the ball, the scores and the menu button, each a little darker.
    const sf::Vector2u places[] = {{5, 590}, {783, 300}, {110, 460}, {40, 20}, {271, 45}, {700, 500}};
    for (const sf::Vector2u& at : places) {
        const sf::Color under = running.getPixel(at.x, at.y);
        EXPECT_LE(colourDistance(paused.getPixel(at.x, at.y), blendOver(sf::Color(0, 0, 0, 128), under)), 6)
            << at.x << ", " << at.y;
    }
    // The word: white letters of 80 pixels about the middle of the window.
    int white = 0, whiteElsewhere = 0;
    for (unsigned y = 0; y < 600; ++y)
        for (unsigned x = 0; x < 800; ++x) {
            const sf::Color c = paused.getPixel(x, y);
            const bool isWhite = c.r > 240 && c.g > 240 && c.b > 240;
            const bool middle = x > 280 && x < 520 && y > 250 && y < 350;
            (middle ? white : whiteElsewhere) += isWhite ? 1 : 0;
        }
    EXPECT_GT(white, 1000) << "\"Pause\" in the middle";
    EXPECT_EQ(whiteElsewhere, 0);

    duel.handleEvent(keyReleased(sf::Keyboard::P));
    duel.handleEvent(keyPressed(sf::Keyboard::P));
    const sf::Image after = renderToImage(DuelPicture(duel));
    int changed = 0;
    for (unsigned y = 0; y < 600; ++y)
        for (unsigned x = 0; x < 800; ++x)
            changed += colourDistance(after.getPixel(x, y), running.getPixel(x, y)) > 0 ? 1 : 0;
    EXPECT_EQ(changed, 0) << "resumed, the scene as it stood";
}

} // namespace

} // namespace prallduell
