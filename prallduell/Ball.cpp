#include "Ball.hpp"

#include "ChannelBank.hpp"
#include "Resourcemanager.hpp"
#include "Spielstand.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace kit;

namespace prallduell {

namespace {
constexpr float EasySpeed = 1.f; // units per component of a new ball
constexpr float HardSpeed = 2.f; // the same in the hard game
constexpr int StartTop = 50;     // a new ball's corner lies 50..549 down...
constexpr int StartRows = 500;
constexpr int StartLeft = 200; // ...and 200..599 across
constexpr int StartColumns = 400;

constexpr int WallCost = 2;   // points a back wall takes from its player
constexpr int ReturnGain = 3; // points a return with the paddle earns

constexpr float SlowBand = 2.f;   // below this |vx| a bounce adds 0.3...
constexpr float MiddleBand = 3.f; // ...below this 0.2, above it 0.05
constexpr float SlowStep = 0.3f;
constexpr float MiddleStep = 0.2f;
constexpr float FastStep = 0.05f;
constexpr float FewBallsStep = 0.5f;  // multi-ball step with one or two balls...
constexpr float ManyBallsStep = 0.2f; // ...and with three or more
constexpr std::size_t ManyBalls = 3;
constexpr float EasyCap = 4.5f;      // no speed-up from this |vx| on in the easy game
constexpr float HardCap = 7.f;       // and in the hard game
constexpr float SplitSpeed = 4.5f;   // a faster ball splits
constexpr float SplitSlowdown = 5.f; // and keeps a fifth of its speed

constexpr float PixelsPerUnit = 1.5f; // per sixtieth of a second
constexpr float FramesPerSecond = 60.f;
constexpr float DegreesPerUnit = 3.6f; // the wobble per step
// A frame longer than this is a stall (a suspended machine, a dragged window), not play: no
// display refreshes this slowly, and a hitch of a frame or two stays well below it.
constexpr unsigned LongFrameMs = 100;

float awayFromZero(float v, float step) {
    return v < 0.f ? v - step : v + step;
}
} // namespace

Ball::Ball()
    : sf::Sprite(resources().get<sf::Texture>("Grafik/Ball.png")), m_channel(ballChannels().assign()) {
    const float speed = hard ? HardSpeed : EasySpeed;
    velocity = sf::Vector2f(speed, speed);
    if (std::rand() % 2 == 1)
        velocity.x = -velocity.x;
    if (std::rand() % 2 == 1)
        velocity.y = -velocity.y;
    const int y = std::rand() % StartRows + StartTop;
    const int x = std::rand() % StartColumns + StartLeft;
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

void Ball::step(const sf::FloatRect& leftPaddle, const sf::FloatRect& rightPaddle, std::size_t balls,
                unsigned elapsedMs) {
    const sf::FloatRect box = getGlobalBounds();
    const float left = box.left;
    const float top = box.top;
    const float right = box.left + box.width;
    const float bottom = box.top + box.height;
    bool bounced = false;

    if ((top <= 0.f && velocity.y < 0.f) || (bottom >= FieldHeight && velocity.y > 0.f)) {
        sound("Sound/Tock.wav");
        velocity.y = -velocity.y;
        bounced = true;
    }

    // Only the side the ball heads for is looked at, so it cannot score twice on one side
    // before it has turned. Behind a paddle's front edge there is no far bound: a ball between
    // the paddle and its wall that overlaps it still counts as returned.
    if (velocity.x < 0.f) {
        if (left <= 0.f) {
            sound("Sound/TockL.wav");
            scoreLeft -= WallCost;
            velocity.x = -velocity.x;
            bounced = true;
        } else if (left <= leftPaddle.left + leftPaddle.width && bottom >= leftPaddle.top &&
                   top <= leftPaddle.top + leftPaddle.height) {
            sound("Sound/TickL.wav");
            scoreLeft += ReturnGain;
            velocity.x = -velocity.x;
            bounced = true;
        }
    } else {
        if (right >= FieldWidth) {
            sound("Sound/TockR.wav");
            scoreRight -= WallCost;
            velocity.x = -velocity.x;
            bounced = true;
        } else if (right >= rightPaddle.left && bottom >= rightPaddle.top &&
                   top <= rightPaddle.top + rightPaddle.height) {
            sound("Sound/TickR.wav");
            scoreRight += ReturnGain;
            velocity.x = -velocity.x;
            bounced = true;
        }
    }

    if (bounced)
        speedUp(balls);

    const float seconds = static_cast<float>(elapsedMs) / 1000.f;
    move(velocity.x * PixelsPerUnit * speedFactor * seconds * FramesPerSecond,
         velocity.y * PixelsPerUnit * speedFactor * seconds * FramesPerSecond);
    if (wobblingMode())
        rotate(velocity.x * DegreesPerUnit);
    // In ordinary frames a ball may overlap a wall for one frame; the next step turns it.
    if (elapsedMs > LongFrameMs)
        keepInField();
}

void Ball::speedUp(std::size_t balls) {
    const float vx = velocity.x;
    float step;
    if (multiBallMode())
        step = balls >= ManyBalls ? ManyBallsStep : FewBallsStep;
    else if (-SlowBand < vx && vx < SlowBand)
        step = SlowStep;
    else if (-MiddleBand < vx && vx < MiddleBand)
        step = MiddleStep;
    else
        step = FastStep;

    const bool belowCap = (-EasyCap < vx && vx < EasyCap && !hard) || (-HardCap < vx && vx < HardCap && hard);
    if (belowCap || multiBallMode()) {
        velocity.y = awayFromZero(velocity.y, step);
        velocity.x = awayFromZero(velocity.x, step);
    }
}

void Ball::keepInField() {
    // A long frame (a stalled machine, a dragged window) can carry a ball far past a wall;
    // it would then fly outside the field, unseen, for as long again. Put back against the
    // wall it crossed, it meets that wall's rule in the next step like any other ball.
    const sf::FloatRect box = getGlobalBounds();
    sf::Vector2f shift;
    if (box.left < 0.f)
        shift.x = -box.left;
    else if (box.left + box.width > FieldWidth)
        shift.x = FieldWidth - (box.left + box.width);
    if (box.top < 0.f)
        shift.y = -box.top;
    else if (box.top + box.height > FieldHeight)
        shift.y = FieldHeight - (box.top + box.height);
    if (shift.x != 0.f || shift.y != 0.f)
        move(shift);
}

void Ball::sound(const char* path) const {
    ballChannels().play(m_channel, path);
}

void splitBalls(std::vector<Ball>& balls) {
    // One pass for the whole line, however many split: inserting each new ball where it
    // belongs would move every ball behind it, once per split.
    const auto fast = [](const Ball& ball) {
        return std::fabs(ball.velocity.x) > SplitSpeed;
    };
    const std::size_t splits = static_cast<std::size_t>(std::count_if(balls.begin(), balls.end(), fast));
    if (splits == 0)
        return;
    // The new balls take their places and directions from rand() in the order the scan meets
    // the balls they join.
    std::vector<Ball> fresh;
    fresh.reserve(splits);
    for (std::size_t i = 0; i < splits; ++i)
        fresh.emplace_back();
    // Room at the end, then every ball moves back by the number of new ones before it, from
    // the last one on, so none is overwritten before it has moved.
    const std::size_t before = balls.size();
    balls.insert(balls.end(), fresh.begin(), fresh.end());
    std::size_t to = balls.size();
    std::size_t joining = splits;
    for (std::size_t from = before; from-- > 0 && joining > 0;) {
        Ball& ball = balls[from];
        const bool splitsHere = fast(ball);
        if (splitsHere)
            ball.velocity /= SplitSlowdown;
        balls[--to] = ball;
        if (splitsHere)
            balls[--to] = fresh[--joining];
    }
}

} // namespace prallduell
