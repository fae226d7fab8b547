// However many balls a long multi-ball match makes, their sounds never run out of the audio
// library's sources.
#include "DuelFixture.hpp"

#include "Duell.hpp"
#include "Spielstand.hpp"
#include "TimeSource.hpp"

#include <SFML/System/Err.hpp>

#include <sstream>

namespace prallduell {

namespace {

using PrallduellManyBalls = DuelFixture;

TEST_F(PrallduellManyBalls, EveryBallSoundsAtOnceWithoutAnAudioError) {
    std::ostringstream errors;
    std::streambuf* const before = sf::err().rdbuf(errors.rdbuf());
    {
        Duell duel;
        duel.startMatch(SeveralBalls, false);
        std::vector<Ball>& balls = duel.balls();
        // Two thousand balls at the top wall, all moving up: each bounces with a sound.
        balls.clear();
        for (int i = 0; i < 2000; ++i)
            balls.push_back(ballAt(static_cast<float>(100 + i % 600), 0, 1, -1));
        kit::TimeSource::advance(sf::milliseconds(16));
        duel.step(PaddleKeys());
        kit::TimeSource::advance(sf::milliseconds(16));
        duel.step(PaddleKeys());
    }
    sf::err().rdbuf(before);
    EXPECT_GE(heard.size(), 2000u);
    EXPECT_EQ(errors.str(), "");
}

} // namespace

} // namespace prallduell
