#include "Trainer.hpp"

#include "EmptyString.hpp"
#include "Resourcemanager.hpp"
#include "Utf8.hpp"
#include "Wertung.hpp"
#include "WindowIcon.hpp"
#include "Zustand.hpp"

#include <utility>

using namespace kit;

namespace zeigerkunst {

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
    step(mouse, clocks);
    draw(canvas);
}

void Trainer::step(sf::Vector2i mouse) {
    step(mouse, readClocks());
}

void Trainer::step(sf::Vector2i mouse, const TrainerClocks& clocks) {
    wander(target, clocks.frameMs);
    if (phase == PhaseFollow)
        followStep(mouse, clocks.frameMs, clocks.titleMs);
    else if (phase == PhaseKeepAway)
        keepAwayStep(m_sampledMouse, mouse, clocks.frameMs, clocks.titleMs);
    m_frameClock.restart();

    if (clocks.sampleMs > SampleMs) {
        m_sampledMouse = mouse;
        m_sampleClock.restart();
    }
    // The title's time is the frame's from its start, as its phase's: a phase that ends now
    // shows the next one's title from the next frame on.
    m_titleShown = clocks.titleMs < TitleShownMs;
    if (clocks.phaseMs > PhaseMs)
        changePhase();
    if (phase == PhaseEnd)
        updateScoreLine();
}

void Trainer::draw(sf::RenderTarget& canvas) const {
    canvas.draw(target.shape);
    if (phase == PhaseFollow || phase == PhaseKeepAway)
        canvas.draw(mouseBox.shape);
    // The list and the score line under it stand above the wandering target.
    for (const sf::Text& line : listTexts)
        canvas.draw(line);
    if (phase == PhaseEnd)
        canvas.draw(scoreText);
    if (m_titleShown)
        canvas.draw(titleText);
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
    if (!m_screen.attached())
        m_screen.attach(window);
    // A logout, Ctrl+C or a closed terminal comes as the close box: the list is saved only if
    // the end screen was reached, as always.
    sf::Event event;
    while (m_screen.pollEvent(event))
        handleEvent(event);
    // The boxes follow the pointer through the scene's view, bars and all.
    step(m_screen.mouse());
    if (cursorVisible(phase) != m_cursorShown) {
        m_cursorShown = cursorVisible(phase);
        window.setMouseCursorVisible(m_cursorShown);
    }
    window.clear(Background);
    draw(window);
    m_screen.display();
}

} // namespace zeigerkunst
