#include "Trainer.hpp"

#include "EmptyString.hpp"
#include "Resourcemanager.hpp"
#include "StopSignal.hpp"
#include "Utf8.hpp"
#include "Wertung.hpp"
#include "WindowIcon.hpp"
#include "Zustand.hpp"

#include <utility>

namespace {
const int PhaseMs = 30000;     // each exercise, and the end screen, lasts this long
const int TitleShownMs = 5000; // the title disappears after this
const int SampleMs = 100;      // the chasing box learns where the pointer is this often
const float CentreX = 400.f;   // the title is centred on the window's middle
const float TitleY = 5.f;
const unsigned EndTitleSize = 25; // the end screen's title is longer, so smaller
const sf::Color TitleColour(255, 255, 255, 200);
const sf::Color Background(0, 0, 0, 255);
const unsigned WindowWidth = 800;
const unsigned WindowHeight = 600;
const unsigned ColourDepth = 32;
const unsigned FrameLimit = 60;                   // frames per second
const sf::ContextSettings Context(0, 0, 4, 1, 1); // no depth or stencil, antialiasing 4, GL 1.1

const char* const ClickTitle = "Klicken Sie die Kästchen so schnell wie möglich weg!";
const char* const FollowTitle = "Folgen Sie dem Kästchen so dicht wie möglich!";
const char* const KeepAwayTitle = "Halten Sie soviel Abstand zum Kästchen wie möglich!";
const char* const EndTitle = "Drücken Sie eine Taste zum Beenden. Entf löscht dabei die Highscore.";

void centreTitle() {
    titleText.setPosition(CentreX - titleText.getLocalBounds().width / 2.f, TitleY);
}

float milliseconds(const sf::Clock& clock) {
    return static_cast<float>(clock.getElapsedTime().asMicroseconds()) / 1000.f;
}

int wholeMilliseconds(const sf::Clock& clock) {
    return clock.getElapsedTime().asMilliseconds();
}
} // namespace

bool cursorVisible(int phase) {
    return phase != PhaseFollow && phase != PhaseKeepAway;
}

Trainer::Trainer(std::string highscorePath)
    : m_highscorePath(std::move(highscorePath)),
      m_screen(sf::VideoMode(WindowWidth, WindowHeight, ColourDepth), sf::Style::Close,
               &Trainer::makeWindow) {}

void Trainer::makeWindow(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style) {
    window.create(mode, "Zeigerkunst", style, Context);
    WindowIcon::setOn(window);
    window.setFramerateLimit(FrameLimit);
    window.setMouseCursorVisible(cursorVisible(phase));
}

void Trainer::openWindow(sf::RenderWindow& window) {
    m_screen.open(window);
    m_cursorShown = cursorVisible(phase);
}

void Trainer::start() {
    titleText.setFillColor(TitleColour);
    titleClock.restart();
    phase = PhaseClick;
    titleText.setString(utf8(ClickTitle));
    score = 0.f;
    const sf::Font& font = resources().get<sf::Font>(FontPath);
    for (sf::Text& line : listTexts) {
        line.setFont(font);
        line.setString(sf::emptyString);
    }
    scoreText.setFont(font);
    scoreText.setString(sf::emptyString);
    centreTitle();
    m_frameClock.restart();
    m_sampleClock.restart();
}

bool Trainer::running() const {
    return phase != PhaseQuit;
}

void Trainer::quit() {
    titleClock.restart();
    phase = PhaseQuit;
    centreTitle();
}

void Trainer::handleEvent(const sf::Event& event) {
    if (phase == PhaseQuit)
        return;
    switch (event.type) {
    case sf::Event::Closed:
        quit();
        break;
    case sf::Event::MouseButtonPressed:
        if (phase == PhaseClick && event.mouseButton.button == sf::Mouse::Left)
            click(sf::Vector2i(event.mouseButton.x, event.mouseButton.y),
                  wholeMilliseconds(target.spawnClock));
        break;
    case sf::Event::KeyPressed:
        if (event.key.code == sf::Keyboard::Escape)
            quit();
        else if (phase == PhaseEnd && event.key.code == sf::Keyboard::Delete)
            emptyHighscores(m_highscorePath);
        else if (phase == PhaseEnd)
            quit();
        break;
    default:
        break;
    }
}

TrainerClocks Trainer::readClocks() const {
    return {milliseconds(m_frameClock), wholeMilliseconds(m_sampleClock), wholeMilliseconds(titleClock),
            wholeMilliseconds(phaseClock)};
}

void Trainer::play(sf::RenderTarget& canvas, sf::Vector2i mouse) {
    play(canvas, mouse, readClocks());
}

void Trainer::play(sf::RenderTarget& canvas, sf::Vector2i mouse, const TrainerClocks& clocks) {
    wander(target, clocks.frameMs);
    canvas.draw(target.shape);
    if (phase == PhaseFollow) {
        followStep(mouse, clocks.frameMs, clocks.titleMs);
        canvas.draw(mouseBox.shape);
    } else if (phase == PhaseKeepAway) {
        keepAwayStep(m_sampledMouse, mouse, clocks.frameMs, clocks.titleMs);
        canvas.draw(mouseBox.shape);
    }
    m_frameClock.restart();

    if (clocks.sampleMs > SampleMs) {
        m_sampledMouse = mouse;
        m_sampleClock.restart();
    }

    // The list and the score line under it stand above the wandering target.
    for (const sf::Text& line : listTexts)
        canvas.draw(line);
    if (phase == PhaseEnd) {
        updateScoreLine();
        canvas.draw(scoreText);
    }
    if (clocks.titleMs < TitleShownMs)
        canvas.draw(titleText);

    if (clocks.phaseMs > PhaseMs)
        changePhase();
}

void Trainer::changePhase() {
    switch (phase) {
    case PhaseClick:
    case PhaseFollow:
        // On to the next exercise.
        titleClock.restart();
        phase = phase + 1;
        titleText.setString(utf8(phase == PhaseFollow ? FollowTitle : KeepAwayTitle));
        setUpExercise(wholeMilliseconds(target.spawnClock));
        break;
    case PhaseKeepAway:
        titleClock.restart();
        phase = PhaseEnd;
        buildAndSaveHighscores(m_highscorePath);
        titleText.setCharacterSize(EndTitleSize);
        titleText.setString(utf8(EndTitle));
        break;
    case PhaseEnd:
        // The end screen closes by itself.
        titleClock.restart();
        phase = PhaseQuit;
        break;
    default:
        break;
    }
    centreTitle();
    phaseClock.restart();
}

void Trainer::frame(sf::RenderWindow& window) {
    window.clear(Background);
    sf::Event event;
    // A held F11 (or any flood of events) must not keep a stop signal waiting: events are
    // taken only while none has come.
    while (!StopSignal::received() && window.pollEvent(event)) {
        if (FullscreenSwitch::isSwitchKey(event)) {
            m_screen.toggle(window);
            // The new window starts cleared for this frame.
            window.clear(Background);
        } else if (event.type == sf::Event::Resized) {
            m_screen.fit(window);
        } else {
            handleEvent(m_screen.inScene(window, event));
        }
    }
    // A logout, Ctrl+C or a closed terminal ends the run as the close box does: the list is
    // saved only if the end screen was reached, as always.
    if (StopSignal::received() && phase != PhaseQuit)
        quit();
    // The boxes follow the pointer through the scene's view, bars and all.
    play(window, m_screen.toScene(window, sf::Mouse::getPosition(window)));
    if (cursorVisible(phase) != m_cursorShown) {
        m_cursorShown = cursorVisible(phase);
        window.setMouseCursorVisible(m_cursorShown);
    }
    window.display();
}
