// What the player sees of the brick game's texts and buttons: the game's picture against one
// put together here from the game's own numbers (words, sizes, colours, styles, places), each
// text and button made by hand with the font from the data folder.
#include "ColourComparison.hpp"
#include "LevelFolder.hpp"
#include "Mauerball.hpp"
#include "Spielstand.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace mauerball {

namespace {

const sf::Color HudColour(60, 50, 220, 230);         // score and level
const sf::Color CompletionColour(200, 200, 30, 210); // "Spiel durchgespielt!"
const sf::Color CountdownColour(220, 50, 60, 210);
const sf::Color LabelColour(50, 40, 240, 255); // the buttons' labels
const sf::Color FillColour(60, 50, 220, 160);  // the buttons' frames; their outline opaque white

struct MenuButton {
    const char* label; // UTF-8
    sf::Vector2f position;
    sf::Vector2f size;
};
const MenuButton Buttons[] = {
    {"Zurücksetzen", {10.f, 708.f}, {250.f, 50.f}},
    {"Neu starten", {400.f, 708.f}, {244.f, 50.f}},
    {"Beenden", {814.f, 708.f}, {200.f, 50.f}},
};

const sf::Font& font() {
    static sf::Font loaded;
    static const bool ok = loaded.loadFromFile("../../Daten/Fonts/sansation.ttf");
    EXPECT_TRUE(ok) << "the font is missing";
    return loaded;
}

// A text as the game builds every one: at size 30 first, then given its own.
sf::Text text(const std::string& utf8Words, unsigned size, sf::Uint32 style, sf::Color colour) {
    sf::Text t(sf::String::fromUtf8(utf8Words.begin(), utf8Words.end()), font(), 30);
    t.setStyle(style);
    t.setCharacterSize(size);
    t.setFillColor(colour);
    return t;
}

// Centred on (512, 384) by its bounds, the left offset of the bounds left in.
void centre(sf::Text& t) {
    const sf::FloatRect b = t.getLocalBounds();
    t.setPosition(512.f - b.width * 0.5f, 384.f - b.height * 0.5f - b.top);
}

// The heads-up texts and the buttons over the game's field, ball and paddles; middle: the
// countdown digit or the end text, if one shows.
sf::Image expected(sf::RenderTexture& canvas, const Spiel& game, const sf::Text* middle,
                   const std::string& score, const std::string& level) {
    canvas.clear(sf::Color::Black);
    canvas.draw(game);
    if (middle)
        canvas.draw(*middle);
    sf::Text scoreText = text("Punkte: " + score, 35, sf::Text::Bold, HudColour);
    scoreText.setRotation(-5.f);
    scoreText.setPosition(5.f, 15.f);
    canvas.draw(scoreText);
    sf::Text levelText = text("Level: " + level, 35, sf::Text::Bold, HudColour);
    levelText.setRotation(5.f);
    levelText.setPosition(1024.f - levelText.getLocalBounds().width - 5.f, 0.f);
    canvas.draw(levelText);
    for (const MenuButton& k : Buttons) {
        sf::RectangleShape frame(k.size);
        frame.setPosition(k.position);
        frame.setFillColor(FillColour);
        frame.setOutlineColor(sf::Color::White);
        frame.setOutlineThickness(5.f);
        canvas.draw(frame);
        sf::Text label = text(k.label, 35, sf::Text::Regular, LabelColour);
        const sf::FloatRect b = label.getLocalBounds();
        label.setPosition(k.position +
                          sf::Vector2f((k.size.x - b.width) * 0.5f, (k.size.y - 35.f - b.top) * 0.5f));
        canvas.draw(label);
    }
    canvas.display();
    return canvas.getTexture().copyToImage();
}

sf::Image seen(sf::RenderTexture& canvas, Mauerball& game, float countdownSeconds) {
    canvas.clear(sf::Color::Black);
    game.draw(canvas, countdownSeconds);
    canvas.display();
    return canvas.getTexture().copyToImage();
}

// Where the two pictures part, by the parts of the screen: empty when they agree (a pixel may
// be a few levels off; a handful of pixels may differ where glyph edges round either way).
std::string differences(const sf::Image& got, const sf::Image& want) {
    struct Part {
        const char* name;
        sf::IntRect area;
        int differing = 0;
    } parts[] = {
        {"the score", {0, 0, 300, 80}},
        {"the level", {724, 0, 300, 80}},
        {"the middle (countdown, end text)", {0, 80, 1024, 620}},
        {"\"Zurücksetzen\"", {0, 700, 270, 68}},
        {"\"Neu starten\"", {390, 700, 264, 68}},
        {"\"Beenden\"", {804, 700, 220, 68}},
    };
    std::ostringstream report;
    for (Part& t : parts) {
        for (int y = t.area.top; y < t.area.top + t.area.height; ++y)
            for (int x = t.area.left; x < t.area.left + t.area.width; ++x)
                t.differing += colourDistance(got.getPixel(x, y), want.getPixel(x, y)) > 10 ? 1 : 0;
        if (t.differing > 8)
            report << t.name << ": " << t.differing << " pixels differ; ";
    }
    return report.str();
}

class MauerballAnsicht : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(canvas.create(1024, 768, sf::ContextSettings(0, 0, 4))); }
    LevelFolder folder;
    sf::RenderTexture canvas;
};

TEST_F(MauerballAnsicht, TheEndTextTheHeadsUpTextsAndTheButtonsLookAsTheGameSays) {
    // Level 2 has no file: the game is through. The score shows with its minus sign.
    folder.write("Status", "2");
    Mauerball game;
    ASSERT_EQ(phase, Completed);
    game.game().score = -12;
    game.step(0.f, sf::Vector2i(512, 384));
    sf::Text completion = text("Spiel durchgespielt!", 100, sf::Text::Regular, CompletionColour);
    centre(completion);
    EXPECT_EQ(differences(seen(canvas, game, 0.f), expected(canvas, game.game(), &completion, "-12", "2")),
              "");
}

TEST_F(MauerballAnsicht, TheCountdownShowsItsDigitWhereTheFiveStoodAndPlayShowsNoneAndNoEndText) {
    folder.writeLevel(0, levelText({{7, 7, 'P'}, {3, 2, 'N'}, {11, 12, 'F'}}));
    Mauerball game;
    ASSERT_EQ(phase, Countdown);
    game.game().score = 3;
    game.step(0.f, sf::Vector2i(300, 200));
    sf::Text digit = text("5", 200, sf::Text::Regular, CountdownColour);
    centre(digit);
    digit.setString("2");
    EXPECT_EQ(differences(seen(canvas, game, 3.5f), expected(canvas, game.game(), &digit, "3", "0")), "")
        << "3.5 seconds into the countdown";
    phase = Playing;
    EXPECT_EQ(differences(seen(canvas, game, 0.f), expected(canvas, game.game(), nullptr, "3", "0")), "")
        << "in play";
}

} // namespace

} // namespace mauerball
