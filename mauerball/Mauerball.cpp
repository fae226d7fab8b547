#include "Mauerball.hpp"

#include "EmptyString.hpp"
#include "Resourcemanager.hpp"
#include "Spielstand.hpp"
#include "Utf8.hpp"
#include "WindowIcon.hpp"
#include "WindowPlacement.hpp"

#include <string>

using namespace kit;

namespace mauerball {

namespace {
const unsigned ColourDepth = 32;
const unsigned Antialiasing = 4;
const unsigned BuildCharacterSize = 30; // every text is built at this size, then resized
const unsigned HudSize = 35;            // the score and the level
const unsigned CompletionSize = 100;
const unsigned CountdownSize = 200;
const float ScoreRotation = -5.f;
const float LevelRotation = 5.f;
const sf::Vector2f ScorePosition(5.f, 15.f);
const float LevelRightMargin = 5.f; // the level text ends this far from the right edge
const sf::Vector2f Middle(512.f, 384.f);
const sf::Color HudColour(60, 50, 220, 230);
const sf::Color CompletionColour(200, 200, 30, 210);
const sf::Color CountdownColour(220, 50, 60, 210);
const unsigned PauseSize = 100;
const float CountdownSeconds = 5.f;

const char* const BackdropPath = "Grafik/Hintergrund.png";
const char* const CompletionWords = "Spiel durchgespielt!";

// Centred on the window's middle by its bounds; the left offset of the bounds stays in.
void centre(sf::Text& text) {
    const sf::FloatRect b = text.getLocalBounds();
    text.setPosition(Middle.x - b.width * 0.5f, Middle.y - b.height * 0.5f - b.top);
}

sf::Text makeText(const sf::String& words, unsigned size, sf::Uint32 style, float rotation,
                  sf::Color colour) {
    sf::Text text(words, resources().get<sf::Font>(FontPath), BuildCharacterSize);
    text.setStyle(style);
    text.setCharacterSize(size);
    text.setRotation(rotation);
    text.setFillColor(colour);
    return text;
}
} // namespace

Mauerball::Mauerball()
    : m_game(std::make_unique<Spiel>()),
      m_scoreText(makeText(sf::emptyString, HudSize, sf::Text::Bold, ScoreRotation, HudColour)),
      m_levelText(makeText(sf::emptyString, HudSize, sf::Text::Bold, LevelRotation, HudColour)),
      m_completionText(
          makeText(utf8(CompletionWords), CompletionSize, sf::Text::Regular, 0.f, CompletionColour)),
      m_countdownText(makeText("5", CountdownSize, sf::Text::Regular, 0.f, CountdownColour)),
      m_reset(utf8("Zurücksetzen"), sf::Vector2f(10.f, 708.f), sf::Vector2f(250.f, 50.f),
              ButtonStyle::mauerball()),
      m_restart(utf8("Neu starten"), sf::Vector2f(400.f, 708.f), sf::Vector2f(244.f, 50.f),
                ButtonStyle::mauerball()),
      m_quit(utf8("Beenden"), sf::Vector2f(814.f, 708.f), sf::Vector2f(200.f, 50.f),
             ButtonStyle::mauerball()),
      m_resetPicture(m_reset, Antialiasing), m_restartPicture(m_restart, Antialiasing),
      m_quitPicture(m_quit, Antialiasing),
      m_pauseVeil(sf::Vector2u(WindowWidth, WindowHeight), resources().get<sf::Font>(FontPath), PauseSize,
                  Antialiasing),
      m_screen(sf::VideoMode(WindowWidth, WindowHeight, ColourDepth), sf::Style::Close,
               [this](sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style) {
                   makeWindow(window, mode, style);
                   // A paused scene's picture is made again for the new window.
                   m_pauseVeil.renew();
               }) {
    // The buttons show in every frame from the first on.
    for (ButtonPicture* picture : {&m_resetPicture, &m_restartPicture, &m_quitPicture})
        picture->paint();
    m_scoreText.setPosition(ScorePosition);
    centre(m_completionText);
    // Placed once on the "5": the digits after it stand where it stood.
    centre(m_countdownText);
}

Mauerball::~Mauerball() = default;

void Mauerball::makeWindow(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style) {
    window.create(mode, "Mauerball", style, sf::ContextSettings(0, 0, Antialiasing));
    WindowIcon::setOn(window);
    window.setFramerateLimit(FrameLimit);
}

void Mauerball::openWindow(sf::RenderWindow& window) {
    makeWindow(window, sf::VideoMode(WindowWidth, WindowHeight, ColourDepth), sf::Style::Close);
    WindowPlacement::centre(window);
    // The backdrop at once, while the game loads its pictures, sounds and level.
    window.clear(sf::Color::Black);
    window.draw(sf::Sprite(resources().get<sf::Texture>(BackdropPath)));
    window.display();
}

void Mauerball::run(sf::RenderWindow& window) {
    m_screen.attach(window);
    sf::Clock frameClock;
    while (m_running) {
        // A logout, a shutdown or Ctrl+C comes as the close box: this frame completes, and the
        // level is saved on the way out.
        sf::Event event;
        while (m_screen.pollEvent(event))
            handleEvent(event);
        // The paddles follow the pointer through the scene's view, bars and all.
        step(frameClock.restart().asSeconds(), m_screen.mouse());
        // The scene paints every pixel of its own; on a full screen the bars beside it are
        // cleared to black.
        m_screen.clearBars();
        draw(window);
        m_screen.display();
    }
}

void Mauerball::handleEvent(const sf::Event& event) {
    if (event.type == sf::Event::Closed) {
        m_running = false;
    } else if (event.type == sf::Event::KeyReleased && event.key.code == sf::Keyboard::Escape) {
        m_running = false;
    } else if (event.type == sf::Event::KeyPressed &&
               (event.key.code == sf::Keyboard::Pause || event.key.code == sf::Keyboard::P)) {
        setPaused(!m_paused);
    } else if (event.type == sf::Event::LostFocus) {
        m_focusLost = true;
    } else if (event.type == sf::Event::GainedFocus) {
        m_focusLost = false;
    } else if (event.type == sf::Event::MouseButtonReleased && event.mouseButton.button == sf::Mouse::Left) {
        const sf::Vector2i mouse(event.mouseButton.x, event.mouseButton.y);
        if (m_reset.click(mouse)) {
            m_game->level = 0;
            replaceGame();
        } else if (m_restart.click(mouse)) {
            replaceGame();
        } else if (m_quit.click(mouse)) {
            m_running = false;
        }
    }
}

void Mauerball::setPaused(bool paused) {
    m_paused = paused;
    // Each pause paints its picture of the scene as it stands then.
    m_pauseVeil.forget();
    if (paused)
        countdownClock.pause();
    else
        countdownClock.resume();
}

void Mauerball::replaceGame() {
    m_game.reset(); // saves the level before the new game reads it
    m_game = std::make_unique<Spiel>();
    // A new game during a pause: the veil goes over its scene.
    m_pauseVeil.forget();
}

void Mauerball::step(float dt, sf::Vector2i mouse) {
    step(dt, mouse, countdownClock.getElapsedTime().asSeconds());
}

void Mauerball::step(float dt, sf::Vector2i mouse, float countdownSeconds) {
    // A player who turns to another window finds the game where they left it. A focus that
    // comes back among the same frame's events (some desktops hand it round on a click) was
    // never really gone.
    if (m_focusLost) {
        setPaused(true);
        m_focusLost = false;
    }
    // A paused frame's time is let go: after the pause the game goes on from where it stood.
    if (!m_paused)
        m_game->update(dt, mouse);
    // A countdown that has run its five seconds starts play; the ball first moves in the
    // frame after.
    if (phase == Countdown && countdownDigit(countdownSeconds) == 0)
        phase = Playing;
    m_scoreText.setString("Punkte: " + std::to_string(m_game->score));
    m_levelText.setString("Level: " + std::to_string(m_game->level));
    m_levelText.setPosition(
        static_cast<float>(WindowWidth) - m_levelText.getLocalBounds().width - LevelRightMargin, 0.f);
}

int countdownDigit(float seconds) {
    if (seconds >= CountdownSeconds)
        return 0;
    return static_cast<int>(CountdownSeconds) - static_cast<int>(seconds);
}

void Mauerball::draw(sf::RenderTarget& target) {
    draw(target, countdownClock.getElapsedTime().asSeconds());
}

void Mauerball::draw(sf::RenderTarget& target, float countdownSeconds) {
    if (m_paused)
        m_pauseVeil.lay(
            target, [&](sf::RenderTarget& scene) { drawScene(scene, countdownSeconds); },
            &m_screen.windowCopy());
    else
        drawScene(target, countdownSeconds);
}

void Mauerball::drawScene(sf::RenderTarget& target, float countdownSeconds) {
    // The field's canvas, backdrop and all, replaces every pixel of the window, so clearing
    // the window first would be a second fill of the whole window in every frame; only a
    // field without its canvas needs the window cleared. Into the window, the canvas is laid
    // by the window's copy where the renderer gains by it.
    const Feld& field = m_game->field;
    if (m_screen.windowCopy().lay(target, field.canvas(), field.painting())) {
        m_game->drawOverField(target);
    } else {
        if (!field.coversWindow())
            target.clear(sf::Color::Black);
        target.draw(*m_game);
    }

    if (phase == Countdown) {
        const int digit = countdownDigit(countdownSeconds);
        if (digit != 0) {
            m_countdownText.setString(std::to_string(digit));
            target.draw(m_countdownText);
        }
    } else if (phase == Completed) {
        target.draw(m_completionText);
    }
    target.draw(m_scoreText);
    target.draw(m_levelText);
    target.draw(m_resetPicture);
    target.draw(m_restartPicture);
    target.draw(m_quitPicture);
}

} // namespace mauerball
