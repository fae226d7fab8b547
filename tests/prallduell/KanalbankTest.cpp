// However many balls a long multi-ball match makes, their sounds never run out of the audio
// library's sources.
#include "Spielfeld.hpp"

#include "Duell.hpp"
#include "Spielstand.hpp"
#include "TimeSource.hpp"

#include <SFML/System/Err.hpp>

#include <sstream>

namespace prallduell {

namespace {

using PrallduellManyBalls = Spielfeld;

TEST_F(PrallduellManyBalls, EveryBallSoundsAtOnceWithoutAnAudioError) {
    std::ostringstream errors;
    std::streambuf* const before = sf::err().rdbuf(errors.rdbuf());
    {
        Duell duell;
        duell.startMatch(SeveralBalls, false);
        std::vector<Ball>& balls = duell.balls();
        // Two thousand balls at the top wall, all moving up: each bounces with a sound.
        balls.clear();
        for (int i = 0; i < 2000; ++i)
            balls.push_back(ballAt(static_cast<float>(100 + i % 600), 0, 1, -1));
        kit::TimeSource::advance(sf::milliseconds(16));
        duell.step(PaddleKeys());
        kit::TimeSource::advance(sf::milliseconds(16));
        duell.step(PaddleKeys());
    }
    sf::err().rdbuf(before);
    EXPECT_GE(heard.size(), 2000u);
    EXPECT_EQ(errors.str(), "");
}

} // namespace

} // namespace prallduell
