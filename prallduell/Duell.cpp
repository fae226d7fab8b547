#include "Duell.hpp"

#include "ButtonStyle.hpp"
#include "ChannelBank.hpp"
#include "Resourcemanager.hpp"
#include "Spielstand.hpp"
#include "Utf8.hpp"
#include "WindowIcon.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <cmath>
#include <string>

using namespace kit;

namespace prallduell {

namespace {
constexpr unsigned WindowWidth = 800;
constexpr unsigned WindowHeight = 600;
constexpr unsigned ColourDepth = 32;
const sf::ContextSettings Context(0, 0, 4, 1, 1, sf::ContextSettings::Default, false);
const char* const Title = "SFML-Prallduell";
constexpr unsigned MenuFrameLimit = 20; // the menu needs no more

const sf::Vector2f RightPaddleStart(780.f, 260.f);
const sf::Vector2f LeftPaddleStart(20.f, 260.f); // mirrored: it reaches from 20 - width to 20
constexpr float PaddleTop = -45.f;               // a paddle moves up while above this...
constexpr float PaddleBottom = 555.f;            // ...and down while above this
constexpr float StartPaddleSpeed = 5.f;          // pixels per frame; kept with several balls
constexpr float PaddleSpeedPerBallUnit = 0.3f;   // with one ball it follows the ball's |vx|
constexpr float PaddleSpeedBase = 3.5f;

const sf::Vector2f MenuButtonSize(365.f, 80.f);
const sf::Vector2f QuitPosition(20.f, 20.f);
const sf::Vector2f EasyPosition(415.f, 20.f);
const sf::Vector2f HardPosition(415.f, 120.f);
const sf::Vector2f SeveralBallsPosition(415.f, 220.f);
const sf::Vector2f WobblingBallPosition(415.f, 320.f);
const sf::Vector2f WobblingBallsPosition(415.f, 420.f);
const sf::Vector2f MatchMenuPosition(275.f, 15.f);
const sf::Vector2f MatchMenuSize(250.f, 60.f);

constexpr unsigned TextSize = 30;
const sf::Vector2f LeftScorePosition(10.f, 5.f);
constexpr float RightScoreEdge = 790.f; // the right score's right edge
constexpr float ScoreTop = 5.f;
const sf::Vector2f BallCountPosition(10.f, 557.f);
const sf::Color JamColour(200, 100, 100, 255);
constexpr float RightJamEdge = 795.f;
constexpr float JamTop = 40.f;
const sf::Vector2f LeftJamPosition(5.f, 40.f);
constexpr unsigned WonSize = 50;
const sf::Vector2f LeftWonPosition(50.f, 290.f);
const sf::Vector2f RightWonPosition(30.f, 290.f);

constexpr unsigned PauseSize = 80;

constexpr int WinningLead = 40; // a lead of more than this wins
constexpr int JamMs = 5000;     // a jammed paddle comes free after this
constexpr int EffectMs = 5000;  // a speed power-up acts this long
constexpr float SlowFactor = 0.5f;
constexpr float FastFactor = 1.5f;

sf::Text text(const std::string& content, unsigned size = TextSize) {
    sf::Text made(utf8(content), resources().get<sf::Font>(FontPath), TextSize);
    made.setCharacterSize(size);
    return made;
}
} // namespace

PaddleKeys PaddleKeys::held() {
    PaddleKeys keys;
    keys.up = sf::Keyboard::isKeyPressed(sf::Keyboard::Up);
    keys.down = sf::Keyboard::isKeyPressed(sf::Keyboard::Down);
    keys.q = sf::Keyboard::isKeyPressed(sf::Keyboard::Q);
    keys.a = sf::Keyboard::isKeyPressed(sf::Keyboard::A);
    return keys;
}

Duell::Duell()
    : m_screen(sf::VideoMode(WindowWidth, WindowHeight, ColourDepth), sf::Style::Close,
               [this](sf::RenderWindow& window, sf::VideoMode videoMode, sf::Uint32 style) {
                   makeWindow(window, videoMode, style);
               }),
      m_background(resources().get<sf::Texture>("Grafik/Hintergrund.png")),
      m_rightPaddle(resources().get<sf::Texture>("Grafik/Schläger.png")),
      m_leftPaddle(resources().get<sf::Texture>("Grafik/Schläger.png")),
      m_quit(utf8("Beenden (B)"), QuitPosition, MenuButtonSize, ButtonStyle::prallduell()),
      m_easy(utf8("Leichtes Spiel (L)"), EasyPosition, MenuButtonSize, ButtonStyle::prallduell()),
      m_hard(utf8("Schweres Spiel (S)"), HardPosition, MenuButtonSize, ButtonStyle::prallduell()),
      m_severalBalls(utf8("Mehrere Bälle (M)"), SeveralBallsPosition, MenuButtonSize,
                     ButtonStyle::prallduell()),
      m_wobblingBall(utf8("Eiernder Ball (E)"), WobblingBallPosition, MenuButtonSize,
                     ButtonStyle::prallduell()),
      m_wobblingBalls(utf8("Eiernde Bälle (F)"), WobblingBallsPosition, MenuButtonSize,
                      ButtonStyle::prallduell()),
      m_menu(utf8("Menü (H)"), MatchMenuPosition, MatchMenuSize, ButtonStyle::prallduell()),
      m_leftScore(text("0")), m_rightScore(text("0")), m_ballCount(text("0")),
      m_rightJam(text("Paddle klemmt!")), m_leftJam(text("Paddle klemmt!")),
      m_leftWon(text("Der linke Spieler hat gewonnen", WonSize)),
      m_rightWon(text("Der rechte Spieler hat gewonnen", WonSize)),
      m_pauseVeil(sf::Vector2u(WindowWidth, WindowHeight), resources().get<sf::Font>(FontPath), PauseSize,
                  Context.antialiasingLevel) {
    // A wobbling ball turns by odd angles; smoothed, its edge stays round while it does.
    resources().get<sf::Texture>("Grafik/Ball.png").setSmooth(true);
    m_rightPaddle.setPosition(RightPaddleStart);
    m_leftPaddle.setPosition(LeftPaddleStart);
    m_leftPaddle.setScale(-1.f, 1.f);
    m_leftScore.setPosition(LeftScorePosition);
    m_ballCount.setPosition(BallCountPosition);
    m_rightJam.setFillColor(JamColour);
    m_leftJam.setFillColor(JamColour);
    m_rightJam.setPosition(RightJamEdge - m_rightJam.getLocalBounds().width, JamTop);
    m_leftJam.setPosition(LeftJamPosition);
    m_leftWon.setPosition(LeftWonPosition);
    m_rightWon.setPosition(RightWonPosition);
    backToMenu();
}

void Duell::run() {
    // A match is paced by the display, where the driver lets us wait for it; where it does
    // not (every virtual display, many machines) the paddles, which step once per frame, would
    // fly across the field, so the pacer gives the match a fixed limit instead.
    m_screen.open(m_window);
    m_focused = m_window.hasFocus();
    while (m_window.isOpen()) {
        step(steering(PaddleKeys::held()));
        // On the full screen the court leaves bars beside it, which must stay black; in its
        // own window the court covers every pixel.
        m_screen.clearBars();
        draw(m_window);
        if (m_screen.display())
            m_frameLimit = FramePacer::FallbackLimit;
        // A logout, a shutdown or Ctrl+C in the terminal comes as the close box.
        sf::Event event;
        while (m_screen.pollEvent(event))
            handleEvent(event);
    }
}

void Duell::makeWindow(sf::RenderWindow& window, sf::VideoMode videoMode, sf::Uint32 style) {
    // Only the first window is told whether the driver waits for the display; a later one
    // keeps that answer.
    const bool verticalSync = FramePacer::createWithVerticalSync(window, videoMode, Title, style, Context);
    WindowIcon::setOn(window);
    if (!m_windowMade)
        m_verticalSync = verticalSync;
    m_windowMade = true;
    pace();
    // A paused match's picture is made again for the new window.
    m_pauseVeil.renew();
}

void Duell::startMatch(std::uint8_t variant, bool hardGame) {
    speedFactor = 1.f;
    m_paddleSpeed = StartPaddleSpeed;
    mode = variant;
    hard = hardGame;
    m_balls.clear();
    m_balls.emplace_back(); // after hard is set: the hard game's ball is faster
    m_rightFree = m_inGame = m_leftFree = true;
    pace();
    m_frameClock.restart();
    // What the first frame will show, should a pause come before it.
    showScores();
    m_wonShown = false;
    m_powerupShown = m_powerup.active();
}

void Duell::backToMenu() {
    // The menu lets the power-up's time run on.
    setPaused(false);
    scoreLeft = scoreRight = 0;
    m_ballCount.setPosition(BallCountPosition);
    m_inGame = false;
    pace();
}

void Duell::pace() {
    m_frameLimit = !m_inGame ? MenuFrameLimit : m_verticalSync ? 0 : FramePacer::FallbackLimit;
    // Only a match relies on the display's refresh; it is watched afresh from its start.
    m_screen.watchVerticalSync(m_inGame && m_verticalSync);
    if (!m_window.isOpen())
        return;
    if (!m_inGame) {
        m_window.setVerticalSyncEnabled(false);
        m_window.setFramerateLimit(m_frameLimit);
    } else if (m_verticalSync) {
        m_window.setFramerateLimit(m_frameLimit);
        m_window.setVerticalSyncEnabled(true);
    } else {
        m_window.setFramerateLimit(m_frameLimit);
    }
}

std::vector<const Button*> Duell::buttons() const {
    return {&m_quit, &m_easy, &m_hard, &m_severalBalls, &m_wobblingBall, &m_wobblingBalls, &m_menu};
}

bool Duell::decided() const {
    const int lead = scoreLeft - scoreRight;
    return lead > WinningLead || lead < -WinningLead;
}

sf::FloatRect Duell::rightPaddleRect() const {
    const sf::IntRect size = m_rightPaddle.getTextureRect();
    const sf::Vector2f at = m_rightPaddle.getPosition();
    return sf::FloatRect(at.x, at.y, static_cast<float>(size.width), static_cast<float>(size.height));
}

sf::FloatRect Duell::leftPaddleRect() const {
    const sf::IntRect size = m_rightPaddle.getTextureRect();
    const sf::Vector2f at = m_leftPaddle.getPosition();
    return sf::FloatRect(at.x - static_cast<float>(size.width), at.y, static_cast<float>(size.width),
                         static_cast<float>(size.height));
}

void Duell::handleEvent(const sf::Event& event) {
    if (event.type == sf::Event::Closed)
        close();
    else if (event.type == sf::Event::LostFocus || event.type == sf::Event::GainedFocus) {
        m_focused = event.type == sf::Event::GainedFocus;
        // Keys let go in another window never report it here.
        m_pHeld = m_pauseKeyHeld = false;
        // Nobody is at the keyboard to steer: the match waits until a player resumes it.
        if (!m_focused && m_inGame)
            setPaused(true);
    } else if (event.type == sf::Event::KeyPressed)
        pressKey(event.key.code);
    else if (event.type == sf::Event::KeyReleased)
        releaseKey(event.key.code);
    else if (event.type == sf::Event::MouseButtonReleased && event.mouseButton.button == sf::Mouse::Left)
        releaseButton(sf::Vector2i(event.mouseButton.x, event.mouseButton.y));
}

PaddleKeys Duell::steering(const PaddleKeys& held) const {
    // The keyboard's state is the whole desktop's: keys typed into a chat window would move
    // the paddles too.
    return m_focused ? held : PaddleKeys{};
}

void Duell::pressKey(sf::Keyboard::Key key) {
    bool* held = key == sf::Keyboard::P ? &m_pHeld : key == sf::Keyboard::Pause ? &m_pauseKeyHeld : nullptr;
    if (held != nullptr) {
        const bool repeated = *held;
        *held = true;
        if (m_inGame && !repeated)
            setPaused(!m_paused);
        return;
    }
    if (m_inGame) {
        if (key == sf::Keyboard::H)
            backToMenu();
        return;
    }
    switch (key) {
    case sf::Keyboard::B:
        close();
        break;
    case sf::Keyboard::L:
        startMatch(OneBall, false);
        break;
    case sf::Keyboard::S:
        startMatch(OneBall, true);
        break;
    case sf::Keyboard::M:
        startMatch(SeveralBalls, false);
        break;
    case sf::Keyboard::E:
        startMatch(WobblingBall, false);
        break;
    case sf::Keyboard::F:
        startMatch(WobblingBalls, false);
        break;
    default:
        break;
    }
}

void Duell::releaseKey(sf::Keyboard::Key key) {
    if (key == sf::Keyboard::P)
        m_pHeld = false;
    else if (key == sf::Keyboard::Pause)
        m_pauseKeyHeld = false;
}

void Duell::setPaused(bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    // Each pause paints its picture of the match as it stands then.
    m_pauseVeil.forget();
    PausableClock* const clocks[] = {&m_frameClock, &m_rightJamClock, &m_leftJamClock, &m_effectClock};
    for (PausableClock* clock : clocks)
        paused ? clock->pause() : clock->resume();
    paused ? m_powerup.pause() : m_powerup.resume();
}

void Duell::releaseButton(sf::Vector2i mouse) {
    if (m_inGame) {
        if (m_menu.click(mouse))
            backToMenu();
        return;
    }
    if (m_quit.click(mouse))
        close();
    else if (m_easy.click(mouse))
        startMatch(OneBall, false);
    else if (m_hard.click(mouse))
        startMatch(OneBall, true);
    else if (m_severalBalls.click(mouse))
        startMatch(SeveralBalls, false);
    else if (m_wobblingBall.click(mouse))
        startMatch(WobblingBall, false);
    else if (m_wobblingBalls.click(mouse))
        startMatch(WobblingBalls, false);
}

void Duell::close() {
    m_closed = true;
    m_window.close();
}

void Duell::step(const PaddleKeys& keys) {
    if (!m_inGame || m_paused)
        return;
    showScores();
    releaseJams();
    movePaddles(keys);
    if (!multiBallMode() && !m_balls.empty())
        m_paddleSpeed = std::fabs(m_balls.front().velocity.x) * PaddleSpeedPerBallUnit + PaddleSpeedBase;
    else if (multiBallMode())
        splitBalls(m_balls);

    m_wonShown = decided();
    m_powerupShown = !m_wonShown && m_powerup.active();
    if (!m_wonShown)
        playBalls();
}

void Duell::showScores() {
    if (multiBallMode())
        m_ballCount.setString(utf8("Bälle: " + std::to_string(m_balls.size())));
    m_leftScore.setString("Punkte: " + std::to_string(scoreLeft));
    m_rightScore.setString("Punkte: " + std::to_string(scoreRight));
    m_rightScore.setPosition(RightScoreEdge - m_rightScore.getLocalBounds().width, ScoreTop);
}

void Duell::releaseJams() {
    // One sound for both paddles: when both come free in one frame the left one is heard.
    if (!m_rightFree && m_rightJamClock.getElapsedTime().asMilliseconds() >= JamMs) {
        playSound(m_release, "Sound/TingR.wav");
        m_rightFree = true;
    }
    if (!m_leftFree && m_leftJamClock.getElapsedTime().asMilliseconds() >= JamMs) {
        playSound(m_release, "Sound/TingL.wav");
        m_leftFree = true;
    }
}

void Duell::movePaddles(const PaddleKeys& keys) {
    // Per frame, not per second: the window's pace keeps it even.
    if (keys.up && m_rightPaddle.getPosition().y > PaddleTop && m_rightFree)
        m_rightPaddle.move(0.f, -m_paddleSpeed);
    if (keys.down && m_rightPaddle.getPosition().y < PaddleBottom && m_rightFree)
        m_rightPaddle.move(0.f, m_paddleSpeed);
    if (keys.q && m_leftPaddle.getPosition().y > PaddleTop && m_leftFree)
        m_leftPaddle.move(0.f, -m_paddleSpeed);
    if (keys.a && m_leftPaddle.getPosition().y < PaddleBottom && m_leftFree)
        m_leftPaddle.move(0.f, m_paddleSpeed);
}

void Duell::playBalls() {
    const sf::FloatRect left = leftPaddleRect();
    const sf::FloatRect right = rightPaddleRect();
    // Each ball reads the clock as its turn comes: with many balls a later one has waited
    // longer since the last move.
    for (Ball& ball : m_balls)
        ball.step(left, right, m_balls.size(),
                  static_cast<unsigned>(m_frameClock.getElapsedTime().asMilliseconds()));
    m_frameClock.restart();

    collect(m_powerup.step(m_balls));
    if (m_effectClock.getElapsedTime().asMilliseconds() >= EffectMs)
        speedFactor = 1.f;
}

void Duell::collect(int result) {
    switch (result) {
    case Powerup::JamLeft:
        m_leftFree = false;
        m_leftJamClock.restart();
        break;
    case Powerup::JamRight:
        m_rightFree = false;
        m_rightJamClock.restart();
        break;
    case Powerup::Slowed:
        m_effectClock.restart();
        speedFactor = SlowFactor;
        break;
    case Powerup::Hurried:
        m_effectClock.restart();
        speedFactor = FastFactor;
        break;
    default:
        break;
    }
}

void Duell::draw(sf::RenderTarget& target) {
    // Never cleared: the background covers the whole window. It is opaque all over, so it
    // replaces what was there without blending, which spares a software renderer the
    // window's worth of blending it would otherwise do every frame.
    if (!m_inGame) {
        target.draw(m_background, sf::RenderStates(sf::BlendNone));
        target.draw(m_quit);
        target.draw(m_easy);
        target.draw(m_hard);
        target.draw(m_severalBalls);
        target.draw(m_wobblingBall);
        target.draw(m_wobblingBalls);
        return;
    }
    if (m_paused)
        m_pauseVeil.lay(
            target, [this](sf::RenderTarget& match) { drawMatch(match); }, &m_screen.windowCopy());
    else
        drawMatch(target);
}

void Duell::drawMatch(sf::RenderTarget& target) {
    // The court with the texts and paddles on it, and the balls over them all.
    const auto onCourt = [&](std::initializer_list<BallPicture::OnCourt> lying) {
        if (m_wonShown) {
            target.draw(m_background, sf::RenderStates(sf::BlendNone));
            for (const BallPicture::OnCourt& thing : lying)
                target.draw(*thing.thing);
            target.draw(scoreLeft > scoreRight ? m_leftWon : m_rightWon);
        } else {
            m_ballPicture.render(target, m_background, lying);
            if (m_powerupShown)
                target.draw(m_powerup);
        }
    };
    const BallPicture::OnCourt count{&m_ballCount, m_ballCount.getGlobalBounds()};
    const BallPicture::OnCourt left{&m_leftScore, m_leftScore.getGlobalBounds()};
    const BallPicture::OnCourt right{&m_rightScore, m_rightScore.getGlobalBounds()};
    const BallPicture::OnCourt rightPaddle{&m_rightPaddle, m_rightPaddle.getGlobalBounds()};
    const BallPicture::OnCourt leftPaddle{&m_leftPaddle, m_leftPaddle.getGlobalBounds()};
    if (multiBallMode())
        onCourt({count, left, right, rightPaddle, leftPaddle});
    else
        onCourt({left, right, rightPaddle, leftPaddle});
    if (!m_rightFree)
        target.draw(m_rightJam);
    if (!m_leftFree)
        target.draw(m_leftJam);
    target.draw(m_menu);
}

} // namespace prallduell
