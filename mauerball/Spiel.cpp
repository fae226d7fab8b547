#include "Spiel.hpp"

#include "Leveldatei.hpp"
#include "RegularFile.hpp"
#include "Spielstand.hpp"
#include "Statusdatei.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

using namespace kit;

namespace mauerball {

namespace {
const float WindowWidth = 1024.f;
const float WindowHeight = 768.f;
const sf::FloatRect Walls(0.f, 0.f, WindowWidth, WindowHeight);
const float Deflection = 1.25f; // degrees of direction per pixel between ball and paddle centre
const char* const StatusName = "Status";
const char* const LevelExtension = ".mb";

// A frame ordinarily lasts 1/60 s, give or take the timer's jitter; only a frame clearly
// longer is cut into steps.
const float OrdinaryFrame = Spiel::LongestStep + 0.002f;

// The lower bound wins when the range is empty.
float clampTo(float v, float lo, float hi) {
    return std::max(std::min(v, hi), lo);
}

sf::Vector2f centre(const sf::FloatRect& r) {
    return sf::Vector2f(r.left + r.width * 0.5f, r.top + r.height * 0.5f);
}
} // namespace

std::int16_t addToScore(std::int16_t score, int change) {
    const int sum = static_cast<int>(score) + change;
    return static_cast<std::int16_t>(std::clamp(sum,
                                                static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                                                static_cast<int>(std::numeric_limits<std::int16_t>::max())));
}

std::array<sf::Vector2f, 4> paddleTargets(sf::Vector2i mouse) {
    const sf::Vector2u size = Schläger::pictureSize();
    const int hw = static_cast<int>(size.x) / 2;
    const int hh = static_cast<int>(size.y) / 2;
    const float mx = static_cast<float>(mouse.x);
    const float my = static_cast<float>(mouse.y);
    const float flatX =
        clampTo(mx, static_cast<float>(2 * hw + hh), WindowWidth - static_cast<float>(2 * hw + hh));
    const float uprightY = clampTo(my, static_cast<float>(hh), WindowHeight - static_cast<float>(hh));
    std::array<sf::Vector2f, 4> targets;
    targets[TopPaddle] = sf::Vector2f(flatX, static_cast<float>(hw));
    targets[LeftPaddle] = sf::Vector2f(static_cast<float>(hw), uprightY);
    targets[BottomPaddle] = sf::Vector2f(flatX, WindowHeight - static_cast<float>(hw));
    targets[RightPaddle] = sf::Vector2f(WindowWidth - static_cast<float>(hw), uprightY);
    return targets;
}

std::optional<Zelle> chooseBrick(const Feld& field, const sf::FloatRect& b) {
    std::optional<Zelle> chosen;
    float best = 0.f;
    for (int c = 0; c < Feld::Columns; ++c)
        for (int r = 0; r < Feld::Rows; ++r) {
            const Stein* brick = field.cell(c, r);
            if (!brick)
                continue;
            const sf::FloatRect s = brick->getBounds();
            float width = std::min(b.left + b.width, s.left + s.width) - std::max(b.left, s.left);
            float height = std::min(b.top + b.height, s.top + s.height) - std::max(b.top, s.top);
            if (width <= 0.f || height <= 0.f)
                width = height = 0.f;
            if (width + height > best) {
                best = width + height;
                chosen = Zelle{c, r};
            }
        }
    return chosen;
}

Spiel::Spiel() {
    paddles[TopPaddle].setRotation(90.f);
    paddles[LeftPaddle].setRotation(180.f);
    paddles[BottomPaddle].setRotation(270.f);
    level = readStatus(statusPath());
    loadLevel();
}

Spiel::~Spiel() {
    writeStatus(statusPath(), level);
}

std::string Spiel::statusPath() {
    return levelFolder + StatusName;
}

std::string Spiel::levelPath(std::uint16_t number) {
    return levelFolder + std::to_string(number) + LevelExtension;
}

void Spiel::loadLevel() {
    // The first level without a file ends the game's levels; one whose file cannot be read
    // (a folder or a named pipe in its place) ends them too, and standard error says why.
    const std::string path = levelPath(level);
    const RegularFile::Contents file = RegularFile::readHead(path, LevelReadLimit);
    if (!file.read) {
        if (!file.missing)
            std::cerr << "Mauerball: cannot read the level \"" << path << "\" (" << file.problem << ")"
                      << std::endl;
        phase = Completed;
        return;
    }
    countdownClock.restart();
    phase = Countdown;
    ball.setPosition(Ball::StartPosition);
    std::istringstream cells(file.bytes);
    field.load(cells);
}

void Spiel::update(float dt, const sf::Vector2i& mouse) {
    dt = std::min(dt, LongestFrame);
    if (dt <= OrdinaryFrame) {
        step(dt, mouse);
        return;
    }
    const int steps = static_cast<int>(std::ceil(dt / LongestStep));
    const float each = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i)
        step(each, mouse);
}

void Spiel::step(float dt, const sf::Vector2i& mouse) {
    steerPaddles(mouse, dt);
    if (phase != Playing)
        return;
    ball.move(ball.step(dt));
    if (ball.bounceOffWalls(Walls)) {
        ball.playWallSound();
        score = addToScore(score, -1);
    } else {
        paddleContacts();
        brickContact();
    }
    levelEnd();
}

void Spiel::steerPaddles(const sf::Vector2i& mouse, float dt) {
    const std::array<sf::Vector2f, 4> targets = paddleTargets(mouse);
    for (int role : {TopPaddle, BottomPaddle, LeftPaddle, RightPaddle})
        paddles[role].moveTowards(targets[role].x, targets[role].y, dt);
}

void Spiel::paddleContacts() {
    const sf::FloatRect b = ball.getBounds();
    const sf::Vector2f bc = centre(b);
    // A flat paddle first; an upright one hit in the same frame has the last word.
    const sf::FloatRect top = paddles[TopPaddle].getBounds();
    const sf::FloatRect bottom = paddles[BottomPaddle].getBounds();
    if (b.intersects(top)) {
        ball.angle = 90.f - Deflection * (bc.x - centre(top).x);
        ball.playPaddleSound();
    } else if (b.intersects(bottom)) {
        ball.angle = Deflection * (bc.x - centre(bottom).x) - 90.f;
        ball.playPaddleSound();
    }
    const sf::FloatRect left = paddles[LeftPaddle].getBounds();
    const sf::FloatRect right = paddles[RightPaddle].getBounds();
    if (b.intersects(left)) {
        ball.angle = Deflection * (bc.y - centre(left).y);
        ball.playPaddleSound();
    } else if (b.intersects(right)) {
        ball.angle = 180.f - Deflection * (bc.y - centre(right).y);
        ball.playPaddleSound();
    }
}

void Spiel::brickContact() {
    const std::optional<Zelle> chosen = chooseBrick(field, ball.getBounds());
    if (!chosen)
        return;
    if (ball.bounceOffBrick(field.cell(chosen->column, chosen->row)->getBounds())) {
        score = addToScore(score, field.hit(static_cast<std::uint8_t>(chosen->column),
                                            static_cast<std::uint8_t>(chosen->row)));
        ball.playBrickSound();
    }
}

void Spiel::levelEnd() {
    if (field.anyOfKind(KindP))
        return;
    if (score > 0) {
        // The last level number there is: after it the game is through.
        if (level == std::numeric_limits<std::uint16_t>::max()) {
            phase = Completed;
            return;
        }
        ++level;
        // Kept at once: a game that ends without a goodbye still resumes here.
        writeStatus(statusPath(), level);
    }
    loadLevel();
}

void Spiel::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    target.draw(field, sf::RenderStates::Default);
    drawOverField(target, states);
}

void Spiel::drawOverField(sf::RenderTarget& target, sf::RenderStates states) const {
    target.draw(ball, sf::RenderStates::Default);
    for (const Schläger& paddle : paddles)
        target.draw(paddle, states);
}

} // namespace mauerball
