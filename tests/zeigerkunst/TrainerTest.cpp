#include "Trainer.hpp"
#include "FreshTrainer.hpp"
#include "Utf8.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

using namespace kit;

namespace zeigerkunst {

namespace {

sf::Event keyPressed(sf::Keyboard::Key code) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = sf::Event::KeyEvent{code, false, false, false, false};
    return event;
}

sf::Event mousePressed(sf::Mouse::Button button, int x, int y) {
    sf::Event event;
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton = sf::Event::MouseButtonEvent{button, x, y};
    return event;
}

sf::Event closed() {
    sf::Event event;
    event.type = sf::Event::Closed;
    return event;
}

class ZeigerkunstTrainer : public FreshTrainer {
protected:
    void SetUp() override {
        FreshTrainer::SetUp();
        m_trainer = std::make_unique<Trainer>(highscorePath());
        m_trainer->start();
    }

    // Walks the phases on as their clocks would.
    void advanceTo(int wanted) {
        while (phase < wanted)
            m_trainer->changePhase();
    }

    std::unique_ptr<Trainer> m_trainer;
};

const std::string OldList = "5\n4\n3\n2\n1\n0\n0\n0\n0\n0\n";

struct InputCase {
    const char* name;
    int phase;
    sf::Event event;
    int phaseAfter;
    std::string fileAfter;
};

TEST_F(ZeigerkunstTrainer, KeysAndCloseInEachPhase) {
    const InputCase cases[] = {
        {"Escape while clicking", PhaseClick, keyPressed(sf::Keyboard::Escape), PhaseQuit, OldList},
        {"Escape while following", PhaseFollow, keyPressed(sf::Keyboard::Escape), PhaseQuit, OldList},
        {"Escape while keeping away", PhaseKeepAway, keyPressed(sf::Keyboard::Escape), PhaseQuit, OldList},
        {"Escape on the end screen", PhaseEnd, keyPressed(sf::Keyboard::Escape), PhaseQuit, OldList},
        {"Entf while clicking", PhaseClick, keyPressed(sf::Keyboard::Delete), PhaseClick, OldList},
        {"Entf while keeping away", PhaseKeepAway, keyPressed(sf::Keyboard::Delete), PhaseKeepAway, OldList},
        {"Entf on the end screen", PhaseEnd, keyPressed(sf::Keyboard::Delete), PhaseEnd, ""},
        {"another key while following", PhaseFollow, keyPressed(sf::Keyboard::A), PhaseFollow, OldList},
        {"another key on the end screen", PhaseEnd, keyPressed(sf::Keyboard::Space), PhaseQuit, OldList},
        {"closing while clicking", PhaseClick, closed(), PhaseQuit, OldList},
        {"closing on the end screen", PhaseEnd, closed(), PhaseQuit, OldList},
    };
    for (const InputCase& c : cases) {
        resetGameState();
        m_trainer = std::make_unique<Trainer>(highscorePath());
        m_trainer->start();
        score = -1e9f; // far below the list, so reaching the end screen rewrites it unchanged
        writeFile(highscorePath(), OldList);
        advanceTo(c.phase);
        m_trainer->handleEvent(c.event);
        EXPECT_EQ(phase, c.phaseAfter) << c.name;
        EXPECT_EQ(m_trainer->running(), c.phaseAfter != PhaseQuit) << c.name;
        EXPECT_EQ(readFile(highscorePath()), c.fileAfter) << c.name;
    }
}

TEST_F(ZeigerkunstTrainer, OnlyALeftClickInTheFirstExerciseCounts) {
    target = boxAt({100.f, 100.f}, {20.f, 20.f});
    m_trainer->handleEvent(mousePressed(sf::Mouse::Right, 500, 500));
    EXPECT_FLOAT_EQ(score, 0.f);
    m_trainer->handleEvent(mousePressed(sf::Mouse::Left, 500, 500));
    EXPECT_FLOAT_EQ(score, -100.f);
    m_trainer->handleEvent(mousePressed(sf::Mouse::Left, 110, 110));
    EXPECT_GT(score, -100.f + 290.f) << "a target clicked at once is worth almost 300";

    advanceTo(PhaseFollow);
    const float before = score;
    m_trainer->handleEvent(mousePressed(sf::Mouse::Left, 500, 500));
    EXPECT_FLOAT_EQ(score, before) << "clicks do nothing in the other exercises";
}

struct PhaseCase {
    int phase;
    const char* title;
    unsigned size;
    bool cursor;
};

TEST_F(ZeigerkunstTrainer, EachPhaseHasItsCentredTitleAndCursor) {
    const PhaseCase cases[] = {
        {PhaseClick, "Klicken Sie die Kästchen so schnell wie möglich weg!", 30, true},
        {PhaseFollow, "Folgen Sie dem Kästchen so dicht wie möglich!", 30, false},
        {PhaseKeepAway, "Halten Sie soviel Abstand zum Kästchen wie möglich!", 30, false},
        {PhaseEnd, "Drücken Sie eine Taste zum Beenden. Entf löscht dabei die Highscore.", 25, true},
    };
    for (const PhaseCase& c : cases) {
        advanceTo(c.phase);
        EXPECT_EQ(phase, c.phase);
        const std::string title(c.title);
        EXPECT_EQ(titleText.getString(), utf8(title));
        EXPECT_EQ(titleText.getCharacterSize(), c.size) << c.phase;
        EXPECT_EQ(titleText.getFillColor(), sf::Color(255, 255, 255, 200)) << c.phase;
        EXPECT_FLOAT_EQ(titleText.getPosition().y, 5.f);
        EXPECT_NEAR(titleText.getPosition().x + titleText.getLocalBounds().width / 2.f, 400.f, 0.01f);
        EXPECT_EQ(cursorVisible(c.phase), c.cursor) << c.phase;
        EXPECT_LT(titleClock.getElapsedTime().asMilliseconds(), 1000) << "each phase restarts the title";
    }
    m_trainer->changePhase();
    EXPECT_EQ(phase, PhaseQuit) << "the end screen closes by itself";
    EXPECT_TRUE(cursorVisible(PhaseQuit));
}

TEST_F(ZeigerkunstTrainer, TheListIsBuiltAndSavedWhenTheEndScreenBegins) {
    writeFile(highscorePath(), OldList);
    advanceTo(PhaseKeepAway);
    EXPECT_EQ(readFile(highscorePath()), OldList) << "nothing is saved during the exercises";
    score = 2.5f;
    advanceTo(PhaseEnd);
    EXPECT_EQ(readFile(highscorePath()), "5\n4\n3\n2.5\n2\n1\n0\n0\n0\n0\n");
    EXPECT_EQ(listTexts[3].getString().toAnsiString(), "2.500000");
    EXPECT_EQ(listTexts[3].getFillColor(), sf::Color(255, 150, 150, 255));
}

TEST_F(ZeigerkunstTrainer, TheThirdExerciseBeginsByChargingTheFollowedTargetsAge) {
    // The target made at the start of the second exercise is never replaced while following,
    // so the third exercise begins by charging its whole age.
    advanceTo(PhaseFollow);
    sf::sleep(sf::milliseconds(60));
    score = 0.f;
    advanceTo(PhaseKeepAway);
    EXPECT_LE(score, -60.f);
    EXPECT_GT(score, -1000.f);
}

TEST_F(ZeigerkunstTrainer, AFrameDrawsTheBoxesOfItsPhase) {
    sf::RenderTexture canvas;
    ASSERT_TRUE(canvas.create(800, 600));
    advanceTo(PhaseFollow);
    target = boxAt({100.f, 100.f}, {20.f, 20.f});
    target.shape.setFillColor(sf::Color(0, 200, 0));
    mouseBox.shape.setFillColor(sf::Color(0, 0, 200));
    canvas.clear();
    m_trainer->play(canvas, {600, 400});
    canvas.display();
    const sf::Image shown = canvas.getTexture().copyToImage();
    EXPECT_EQ(shown.getPixel(105, 105), sf::Color(0, 200, 0)) << "the target";
    EXPECT_EQ(shown.getPixel(605, 405), sf::Color(0, 0, 200)) << "the mouse box at the pointer";
    EXPECT_EQ(mouseBox.shape.getPosition(), sf::Vector2f(600.f, 400.f));

    advanceTo(PhaseEnd);
    canvas.clear();
    m_trainer->play(canvas, {600, 400});
    canvas.display();
    const sf::Image end = canvas.getTexture().copyToImage();
    EXPECT_EQ(end.getPixel(605, 405), sf::Color::Black) << "no mouse box on the end screen";
    EXPECT_NE(scoreText.getString().find(" Punkte"), sf::String::InvalidPos);
}

// A frame's clocks: 16 ms since the previous frame, the pointer sampled just now, and the
// title and phase clocks at the given readings.
TrainerClocks clocksAt(int titleMs, int phaseMs, int sampleMs = 0) {
    return {16.f, sampleMs, titleMs, phaseMs};
}

// Pixels of the title's colour, (255, 255, 255, 200) over black, in the title's band at the
// top; the boxes are kept away from it.
int titlePixels(const sf::Image& shown) {
    int count = 0;
    for (unsigned y = 5; y < 38; ++y)
        for (unsigned x = 200; x < 600; ++x) {
            const sf::Color c = shown.getPixel(x, y);
            count += c.r > 150 && c.r == c.g && c.g == c.b ? 1 : 0;
        }
    return count;
}

class ZeigerkunstFrame : public ZeigerkunstTrainer {
protected:
    void SetUp() override {
        ZeigerkunstTrainer::SetUp();
        ASSERT_TRUE(m_canvas.create(800, 600));
    }

    // Boxes of plain colours, at rest, well away from the title and the score line.
    void quietBoxes() {
        target = boxAt({380.f, 300.f}, {20.f, 20.f});
        target.shape.setFillColor(sf::Color(0, 200, 0));
        mouseBox.shape.setFillColor(sf::Color(0, 0, 200));
    }

    sf::Image frame(const TrainerClocks& clocks, sf::Vector2i mouse = {600, 400}) {
        m_canvas.clear();
        m_trainer->play(m_canvas, mouse, clocks);
        m_canvas.display();
        return m_canvas.getTexture().copyToImage();
    }

    sf::RenderTexture m_canvas;
};

TEST_F(ZeigerkunstFrame, TheTitleShowsForFiveSecondsOfEachPhaseAndEachPhaseLastsThirty) {
    for (int shownPhase : {PhaseClick, PhaseFollow, PhaseKeepAway, PhaseEnd}) {
        advanceTo(shownPhase);
        quietBoxes();
        EXPECT_GT(titlePixels(frame(clocksAt(0, 0))), 200) << "phase " << shownPhase;
        EXPECT_GT(titlePixels(frame(clocksAt(4999, 30000))), 200) << "phase " << shownPhase;
        EXPECT_EQ(phase, shownPhase) << "30000 ms are not yet over";
        EXPECT_EQ(titlePixels(frame(clocksAt(5000, 30000))), 0) << "phase " << shownPhase;
        EXPECT_EQ(phase, shownPhase);
        frame(clocksAt(5000, 30001));
        EXPECT_EQ(phase, shownPhase + 1) << "a phase ends once 30000 ms are over";
        if (shownPhase != PhaseEnd) {
            EXPECT_GT(titlePixels(frame(clocksAt(0, 0))), 200) << "the next phase's title";
        }
    }
}

TEST_F(ZeigerkunstFrame, KeepingAwayTheTargetChasesThePointerSampledEveryHundredMilliseconds) {
    advanceTo(PhaseKeepAway);
    quietBoxes();
    struct Step {
        int sampleMs;          // since the last sample, when the frame begins
        sf::Vector2i mouse;    // where the pointer is in this frame
        sf::Vector2f targetAt; // where the frame leaves the target: at the sample before it
    };
    const Step steps[] = {
        {101, {300, 200}, {0.f, 0.f}},     // sampled after the step: the target keeps to the old one
        {50, {500, 400}, {300.f, 200.f}},  // now it chases (300, 200)
        {100, {600, 450}, {300.f, 200.f}}, // 100 ms are not more than 100 ms: no new sample
        {101, {700, 500}, {300.f, 200.f}}, // a new sample, taken after the step
        {10, {100, 500}, {700.f, 500.f}},
    };
    for (const Step& step : steps) {
        frame(clocksAt(10000, 0, step.sampleMs), step.mouse);
        EXPECT_EQ(target.shape.getPosition(), step.targetAt) << "pointer at " << step.mouse.x;
        EXPECT_EQ(mouseBox.shape.getPosition(), sf::Vector2f(step.mouse)) << "the mouse box at the pointer";
    }
}

TEST_F(ZeigerkunstFrame, TheScoreLineStandsAboveAWanderingTarget) {
    phase = PhaseEnd;
    score = 1234.5f;
    // A large target right where the score line stands near the bottom.
    target = boxAt({250.f, 550.f}, {300.f, 50.f});
    target.shape.setFillColor(sf::Color(0, 200, 0));
    const sf::Image shown = frame(clocksAt(10000, 0));
    const sf::FloatRect line = scoreText.getGlobalBounds();
    ASSERT_GT(line.width, 0.f) << "the score line has the font";
    int white = 0;
    for (unsigned y = 550; y < 600; ++y)
        for (unsigned x = 250; x < 550; ++x) {
            const sf::Color c = shown.getPixel(x, y);
            white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    EXPECT_GT(white, 100) << "the score line's letters over the target";
}

} // namespace

} // namespace zeigerkunst
