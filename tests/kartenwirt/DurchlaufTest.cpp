// Plays the real card game in a window on the test display: a stake, a card from the pile,
// "Passen", the result, the next stake choice, and the close box; and a whole evening, sped
// up, until the player is broke and the pub closes by itself.
#include "ColourComparison.hpp"
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Text.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kartenwirt {

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Reaction = 10000ms;    // a few frames, with lots of slack

// Where things stand in the 800 x 600 window, as the game lays them out.
const sf::Vector2i RiskyOutline(16, 300);   // left frame edge of "Riskanter Einsatz"
const sf::Vector2i HighOutline(407, 266);   // top frame edge of "Hoher Einsatz"
const sf::Vector2i NormalOutline(784, 300); // right frame edge of "Normaler Einsatz"
const sf::Vector2i NormalMiddle(660, 300);
const sf::Vector2i PileMiddle(55, 280);
const sf::Vector2i PassMiddle(66, 395);
const sf::IntRect WalletAtRight(640, 262, 160, 70);
const sf::IntRect LogLines(0, 555, 800, 45);
const sf::IntRect LogReach(0, 430, 800, 170); // where the log's lines may stand in the stake choice
const sf::IntRect PlayerHand(0, 430, 800, 125);
const sf::IntRect Centre(250, 250, 300, 100);
const sf::Vector2i RiskyMiddle(147, 300);
const sf::Color BadNews(200, 10, 10, 200); // "Verloren!" and "Sie sind Pleite!"

class KartenwirtDurchlauf : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(picture.getSize(), sf::Vector2u(800, 600)) << "the background picture is missing";
    }

    bool isOutline(const sf::Image& shot, sf::Vector2i at) const {
        const sf::Color frame(255, 255, 255, 80);
        const sf::Color below = picture.getPixel(at.x, at.y);
        return colourDistance(shot.getPixel(at.x, at.y), blendOver(frame, below)) <= 12;
    }

    bool showsStakeButtons(const sf::Image& shot) const {
        return isOutline(shot, RiskyOutline) && isOutline(shot, HighOutline) &&
               isOutline(shot, NormalOutline);
    }

    // Pixels in the area that show something other than the bare background.
    int drawnIn(const sf::Image& shot, sf::IntRect area) const {
        int count = 0;
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x)
                count += colourDistance(shot.getPixel(x, y), picture.getPixel(x, y)) > 60 ? 1 : 0;
        return count;
    }

    // Pixels in the area that differ between two screenshots.
    static int differing(const sf::Image& one, const sf::Image& other, sf::IntRect area) {
        int count = 0;
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x)
                count += colourDistance(one.getPixel(x, y), other.getPixel(x, y)) > 60 ? 1 : 0;
        return count;
    }

    // The cores of white letters in an area: what stays the same when a text moves by a
    // fraction of a pixel or over another part of the table.
    static std::vector<sf::Vector2i> letterCores(const sf::Image& shot, sf::IntRect area) {
        std::vector<sf::Vector2i> cores;
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x)
                if (colourDistance(shot.getPixel(x, y), sf::Color::White) < 60)
                    cores.emplace_back(x, y);
        return cores;
    }

    // Whether the shot shows these letter cores anywhere within reach: 80 % of them white at
    // one shift. The log is centred on its widest line and grows upwards, so a message after
    // the greeting moves it up by a line and sideways; another text's letters cover far less.
    // Only shifts that put the first core on a white pixel are tried.
    static bool showsLetters(const sf::Image& shot, const std::vector<sf::Vector2i>& cores,
                             sf::IntRect reach) {
        if (cores.empty())
            return false;
        auto white = [&](int x, int y, int distance) {
            return reach.contains(x, y) && colourDistance(shot.getPixel(x, y), sf::Color::White) < distance;
        };
        const std::size_t allowedMisses = cores.size() / 5;
        const sf::Vector2i anchor = cores.front();
        for (int y = reach.top; y < reach.top + reach.height; ++y)
            for (int x = reach.left; x < reach.left + reach.width; ++x) {
                if (!white(x, y, 120))
                    continue;
                const int dx = x - anchor.x, dy = y - anchor.y;
                std::size_t misses = 0;
                for (const sf::Vector2i& core : cores)
                    if (!white(core.x + dx, core.y + dy, 120) && ++misses > allowedMisses)
                        break;
                if (misses <= allowedMisses)
                    return true;
            }
        return false;
    }

    // Pixels of the big result text in the window centre, green or red.
    int resultPixels(const sf::Image& shot) const {
        const sf::Color good(10, 200, 10, 200);
        const sf::Color bad(200, 10, 10, 200);
        int count = 0;
        for (int y = Centre.top; y < Centre.top + Centre.height; ++y)
            for (int x = Centre.left; x < Centre.left + Centre.width; ++x) {
                const sf::Color below = picture.getPixel(x, y);
                const sf::Color seen = shot.getPixel(x, y);
                count += colourDistance(seen, blendOver(good, below)) <= 12 ||
                                 colourDistance(seen, blendOver(bad, below)) <= 12
                             ? 1
                             : 0;
            }
        return count;
    }

    std::optional<sf::Image> waitFor(const std::function<bool(const sf::Image&)>& predicate,
                                     GameProcess::Milliseconds timeout = Reaction) {
        return game.waitForScreen(predicate, timeout);
    }

    sf::Image picture = committedPicture(
        "Kartenwirt/Grafik/Hintergrund.png"); // what the window shows where nothing else is drawn
    GameProcess game{"Kartenwirt"};
};

TEST_F(KartenwirtDurchlauf, AStakeACardPassingTheResultAndTheNextStakeChoice) {
    game.start();
    game.waitForWindow("Kartenwirt", FirstWindow);
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));

    // The greeting first, with the wallet at the right, then the stake buttons. A window not
    // yet painted would pass for anything drawn, so the greeting is the first frame that shows
    // the bare table in the middle, where the stake buttons will stand.
    const std::optional<sf::Image> painted =
        waitFor([&](const sf::Image& s) { return drawnIn(s, Centre) == 0; });
    ASSERT_TRUE(painted) << "no greeting\n" << game.evidence();
    const sf::Image greeting = *painted;
    EXPECT_GT(drawnIn(greeting, LogLines), 100) << "the greeting is in the log";
    EXPECT_GT(drawnIn(greeting, WalletAtRight), 100) << "the wallet stands at the right";
    std::optional<sf::Image> shot = waitFor([&](const sf::Image& s) { return showsStakeButtons(s); });
    ASSERT_TRUE(shot) << game.evidence();

    // The greeting leaves the log whole after five seconds. A pub event's message, whose chance
    // runs in every frame, may stand in the log by then, so the log need not be empty: only the
    // greeting's letters must be gone from wherever the log may have moved them.
    const std::vector<sf::Vector2i> greetingLetters = letterCores(greeting, LogLines);
    ASSERT_GT(greetingLetters.size(), 300u) << "the greeting's letters";
    ASSERT_TRUE(showsLetters(greeting, greetingLetters, LogReach));
    shot = waitFor([&](const sf::Image& s) { return !showsLetters(s, greetingLetters, LogReach); });
    ASSERT_TRUE(shot) << "the greeting stays in the log\n" << game.evidence();

    game.click(NormalMiddle.x, NormalMiddle.y);
    shot = waitFor([&](const sf::Image& s) { return !showsStakeButtons(s); });
    ASSERT_TRUE(shot) << game.evidence();
    EXPECT_GT(drawnIn(*shot, LogLines), 100) << "the stake is told in the log";
    EXPECT_GT(differing(*shot, greeting, WalletAtRight), 100) << "the stake has left the wallet";
    const int twoCards = drawnIn(*shot, PlayerHand);
    EXPECT_GT(twoCards, 1000) << "two cards in the player's hand";

    // A third card, or a bust and the result at once.
    game.click(PileMiddle.x, PileMiddle.y);
    shot = waitFor([&](const sf::Image& s) {
        return drawnIn(s, PlayerHand) > twoCards + 1000 || resultPixels(s) > 300;
    });
    ASSERT_TRUE(shot) << game.evidence();

    if (resultPixels(*shot) <= 300)
        game.click(PassMiddle.x, PassMiddle.y);
    shot = waitFor([&](const sf::Image& s) { return resultPixels(s) > 300; });
    ASSERT_TRUE(shot) << "no result after passing\n" << game.evidence();
    const auto resultSeen = GameProcess::Clock::now();

    shot = waitFor([&](const sf::Image& s) { return showsStakeButtons(s); });
    ASSERT_TRUE(shot) << game.evidence();
    const auto shownFor =
        std::chrono::duration_cast<std::chrono::milliseconds>(GameProcess::Clock::now() - resultSeen);
    EXPECT_GT(shownFor.count(), 2500) << "the result stays for three seconds";
    EXPECT_EQ(resultPixels(*shot), 0);

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status) << "still running after the close box\n" << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe() << "\n" << game.evidence();
}

// The test display has no vertical sync, so the pub keeps to its fallback limit of sixty
// frames a second: in its first window, in the full screen and in the window made anew, as
// FullScreenCheck::paceInEveryWindow holds each of them.
TEST_F(KartenwirtDurchlauf, KeepsToSixtyFramesASecondInEveryWindowItMakes) {
    game.start();
    game.waitForWindow("Kartenwirt", FirstWindow);
    EXPECT_EQ(FullScreenCheck::paceInEveryWindow(game, "Kartenwirt", 60.0, 40.0, 2s), "") << game.evidence();
}

TEST_F(KartenwirtDurchlauf, WithoutPicturesAndFontThePubStillPlaysAndCloses) {
    for (const char* file : {"Kartenwirt/Grafik/Hintergrund.png", "Kartenwirt/Grafik/KarteHinten.png",
                             "Kartenwirt/Grafik/Kartensatz.png", "Fonts/sansation.ttf"})
        game.removeDataFile(file);
    picture.create(800, 600, sf::Color::Black);
    game.start();
    game.waitForWindow("Kartenwirt", FirstWindow);

    // The buttons' frames need neither; the cards shrink to a point at the pile's corner and
    // "Passen" moves up to just below it.
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsStakeButtons(s); })) << game.evidence();
    game.click(NormalMiddle.x, NormalMiddle.y);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return !showsStakeButtons(s); })) << game.evidence();
    game.click(13, 280);
    game.click(24, 325);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsStakeButtons(s); })) << "no next deal\n"
                                                                                   << game.evidence();

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status) << "still running after the close box\n" << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe() << "\n" << game.evidence();
}

// The width of a result text in the pub's font at its size, 100.
float resultWidth(const char* words) {
    static sf::Font font;
    static const bool loaded = font.loadFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Fonts/sansation.ttf");
    EXPECT_TRUE(loaded);
    return sf::Text(words, font, 100).getLocalBounds().width;
}

TEST_F(KartenwirtDurchlauf, ABrokePlayerSeesSieSindPleiteUntilThePubClosesByItself) {
    // Forty times as fast: beers and the cigarettes empty the wallet within seconds.
    GameProcess::Options faster;
    faster.timeFactor = 40.0;
    game.start(faster);
    game.waitForWindow("Kartenwirt", FirstWindow);

    // Red letters of the result where "Verloren!", centred, does not reach: only the wider
    // "Sie sind Pleite!" shows there, on both sides (the pile lies left of x 110).
    const float wide = resultWidth("Sie sind Pleite!");
    const float narrow = resultWidth("Verloren!");
    ASSERT_GT(wide, narrow + 200.f);
    const int left = 110;
    const int leftEnd = static_cast<int>(400.f - narrow / 2.f) - 15;
    const int rightStart = static_cast<int>(400.f + narrow / 2.f) + 15;
    const int right = static_cast<int>(400.f + wide / 2.f);
    auto redIn = [&](const sf::Image& shot, int from, int to) {
        int count = 0;
        for (int y = 240; y < 360; ++y)
            for (int x = from; x < to && x < 800; ++x)
                count += colourDistance(shot.getPixel(x, y), blendOver(BadNews, picture.getPixel(x, y))) <= 12
                             ? 1
                             : 0;
        return count;
    };
    auto showsBroke = [&](const sf::Image& shot) {
        return redIn(shot, left, leftEnd) > 50 && redIn(shot, rightStart, right) > 50;
    };

    // Screenshots until one satisfies the wish, the timeout passes or the window is gone;
    // the last one taken is kept.
    std::optional<sf::Image> last;
    auto watch = [&](const std::function<bool(const sf::Image&)>& wish, GameProcess::Milliseconds timeout) {
        const auto until = GameProcess::Clock::now() + timeout;
        while (GameProcess::Clock::now() < until && game.running()) {
            try {
                last = game.screenshot();
            } catch (const std::runtime_error&) {
                return false; // the window has closed
            }
            if (wish(*last))
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    };

    // Seven minutes of the pub's time: five beers and the cigarettes leave the wallet well
    // below zero, so the next deal ends broke whatever its result.
    ASSERT_TRUE(watch([&](const sf::Image& s) { return showsStakeButtons(s); }, FirstWindow))
        << game.evidence();
    std::this_thread::sleep_until(game.startedAt() + 11s);
    int deals = 0;
    while (deals < 10 && watch([&](const sf::Image& s) { return showsStakeButtons(s); }, Reaction)) {
        ++deals;
        game.click(RiskyMiddle.x, RiskyMiddle.y);
        ASSERT_TRUE(watch([&](const sf::Image& s) { return !showsStakeButtons(s); }, Reaction))
            << game.evidence();
        game.click(PassMiddle.x, PassMiddle.y);
    }
    EXPECT_GE(deals, 1);
    watch([](const sf::Image&) { return false; }, Reaction);

    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status) << "still running after \"Sie sind Pleite!\"\n" << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe() << "\n" << game.evidence();
    ASSERT_TRUE(last);
    EXPECT_TRUE(showsBroke(*last)) << "the last frame shows \"Sie sind Pleite!\" (red letters "
                                   << redIn(*last, left, leftEnd) << " left, "
                                   << redIn(*last, rightStart, right) << " right)";
    EXPECT_LE(deals, 2) << "the wallet was empty long before";
}

} // namespace

} // namespace kartenwirt
