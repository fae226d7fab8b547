#include "DuelFixture.hpp"

#include "ChannelBank.hpp"
#include "Spielstand.hpp"
#include "TimeSource.hpp"

#include <cstdlib>

namespace prallduell {

const sf::FloatRect LeftPaddle(4.f, 260.f, 16.f, 90.f);
const sf::FloatRect RightPaddle(780.f, 260.f, 16.f, 90.f);

void DuelFixture::SetUp() {
    resetGameState();
    kit::TimeSource::stop();
    soundHeard = [this](const std::string& path) {
        heard.push_back(path);
    };
}

void DuelFixture::TearDown() {
    soundHeard = nullptr;
    kit::TimeSource::run();
}

Ball ballAt(float x, float y, float vx, float vy) {
    Ball ball;
    ball.setTextureRect(sf::IntRect(0, 0, static_cast<int>(BallSize), static_cast<int>(BallSize)));
    ball.setPosition(x, y);
    ball.velocity = sf::Vector2f(vx, vy);
    return ball;
}

unsigned placingSeed() {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % 100 == 0)
            return seed;
    }
}

} // namespace prallduell
