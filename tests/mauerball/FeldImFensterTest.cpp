// The brick game's field laid into its window by the window's copy, in a window of the test's
// on the test display (whose renderer paints on the processor): the frame is the one the plain
// drawing gives, for every field a game brings, and a copy the driver refuses costs no frame.
#include "Events.hpp"
#include "FrameDifference.hpp"
#include "LevelFolder.hpp"
#include "Mauerball.hpp"
#include "SoftwareRenderer.hpp"
#include "WindowCopy.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

using namespace kit;

namespace mauerball {

namespace {

// "Zurücksetzen" and "Neu starten", where the game lays them out: (10, 708) 250 x 50 and
// (400, 708) 244 x 50.
const sf::Vector2i ResetMiddle(135, 733);
const sf::Vector2i RestartMiddle(522, 733);

class MauerballFeldImFenster : public testing::Test {
protected:
    void SetUp() override {
        folder.writeLevel(0, levelText({{0, 0, 'F'}, {7, 7, 'P'}, {8, 7, 'N'}, {14, 14, 'P'}}));
        folder.writeLevel(1, levelText({{3, 4, 'N'}, {5, 5, 'P'}}));
        Mauerball::openWindow(window);
    }

    // A frame of the game over a red window (the field covers every pixel), one second into
    // the countdown: as the game draws it, and as it draws it the plain way.
    sf::Image frame(Mauerball& game) {
        window.clear(sf::Color::Red);
        game.draw(window, 1.f);
        sf::Texture shot;
        EXPECT_TRUE(shot.create(window.getSize().x, window.getSize().y));
        shot.update(window);
        window.display();
        return shot.copyToImage();
    }
    sf::Image plainFrame(Mauerball& game) {
        SoftwareRenderer::pretend(false);
        const sf::Image plain = frame(game);
        SoftwareRenderer::stopPretending();
        return plain;
    }
    // Both frames alike pixel for pixel; the plain one is returned.
    sf::Image expectAsDrawnPlainly(Mauerball& game, const std::string& when) {
        const sf::Image found = frame(game);
        const sf::Image plain = plainFrame(game);
        const FrameDifference apart = frameDifference(found, plain, 0);
        EXPECT_EQ(apart.differing, 0) << when << ": first at " << apart.where;
        return plain;
    }

    LevelFolder folder;
    sf::RenderWindow window;
};

// Laid by the copy, the frame is the plain one: for the level loaded, after a brick vanished,
// and for the fields "Neu starten" and "Zurücksetzen" bring. The copy is made once for the
// window, not again for each game.
TEST_F(MauerballFeldImFenster, TheFieldLaidByTheWindowsCopyIsTheFieldDrawnForEveryGame) {
    Mauerball game;
    const sf::Image loaded = expectAsDrawnPlainly(game, "the level loaded");
    EXPECT_EQ(game.screen().windowCopy().buffersMade(), 1u) << "the field was not laid by the copy";
    sf::Image red;
    red.create(loaded.getSize().x, loaded.getSize().y, sf::Color::Red);
    EXPECT_EQ(frameDifference(loaded, red, 0).differing,
              static_cast<int>(loaded.getSize().x * loaded.getSize().y))
        << "the field does not cover the window";
    game.game().field.hit(7, 7);
    const sf::Image vanished = expectAsDrawnPlainly(game, "a brick vanished");
    // Alike only counts where the vanishing shows: without the bricks' pictures both frames
    // would be the bare backdrop.
    EXPECT_GT(frameDifference(loaded, vanished, 0).differing, 100) << "the vanished brick does not show";

    game.game().level = 1;
    game.handleEvent(mouseReleased(RestartMiddle.x, RestartMiddle.y));
    const sf::Image restarted = expectAsDrawnPlainly(game, "after \"Neu starten\" at level 1");
    EXPECT_GT(frameDifference(vanished, restarted, 0).differing, 100) << "level 1 does not show";
    game.handleEvent(mouseReleased(ResetMiddle.x, ResetMiddle.y));
    expectAsDrawnPlainly(game, "after \"Zurücksetzen\"");
    EXPECT_EQ(game.screen().windowCopy().buffersMade(), 1u) << "a new game made a new copy";
    EXPECT_FALSE(game.screen().windowCopy().droppedForGood());
}

// A copy the driver refuses: the same frame shows the field as it now is (a brick gone since
// the copy last held it), drawn the plain way, and so does every frame after.
TEST_F(MauerballFeldImFenster, ARefusedCopyCostsNoFrameAndTheFieldIsDrawnFromThenOn) {
    Mauerball game;
    expectAsDrawnPlainly(game, "before the refusal");
    game.game().field.hit(7, 7);
    WindowCopy::refuseCopiesForTests(true);
    testing::internal::CaptureStderr();
    const sf::Image refused = frame(game);
    const std::string said = testing::internal::GetCapturedStderr();
    WindowCopy::refuseCopiesForTests(false);
    const FrameDifference apart = frameDifference(refused, plainFrame(game), 0);
    EXPECT_EQ(apart.differing, 0) << "the frame of the refused copy: first at " << apart.where;
    EXPECT_TRUE(game.screen().windowCopy().droppedForGood());
    EXPECT_NE(said.find("copy"), std::string::npos) << "the refusal was not said: " << said;

    game.game().field.hit(8, 7);
    expectAsDrawnPlainly(game, "a frame after the refusal");
    EXPECT_EQ(game.screen().windowCopy().buffersMade(), 1u);
}

} // namespace

} // namespace mauerball
