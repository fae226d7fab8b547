#include "Wabenfall.hpp"

#include "Resourcemanager.hpp"
#include "Utf8.hpp"
#include "WindowIcon.hpp"
#include "Zustand.hpp"

#include <SFML/Window/Keyboard.hpp>

using namespace kit;

namespace wabenfall {

namespace {

const float W = static_cast<float>(Width);
const float H = static_cast<float>(Height);
constexpr unsigned Antialiasing = 4;
const sf::ContextSettings WindowContext(0, 0, Antialiasing, 1, 1); // no depth or stencil, GL 1.1

const char* const Songs[] = {"Musik/Nikolaus.ogg", "Musik/Tannebaum.ogg", "Musik/Alle Jahre.ogg"};

// "Pause" over the board as the other games show it over theirs; the bar beside it stays bright,
// its "Pausiert" box checked. The board's picture with its 2-pixel frame, as Spielfeld places it.
constexpr unsigned PauseSize = 80;
const sf::FloatRect Brett(172.f, 162.f, 452.f, 372.f);

// Sets a box as a click would and lets its callbacks hear the new state.
void set(CheckBox& box, bool on) {
    box.checked = on;
    for (auto& callback : box.callbacks)
        callback(box.checked);
}

} // namespace

Wabenfall::Wabenfall(std::shared_ptr<Wecker> tickWecker, std::shared_ptr<Wecker> musicWecker)
    : m_tickAlarm(std::move(tickWecker)), m_music(std::move(musicWecker)),
      m_screen(sf::VideoMode(Width, Height, ColourDepth), sf::Style::Titlebar | sf::Style::Close,
               [this](sf::RenderWindow& made, sf::VideoMode mode, sf::Uint32 style) {
                   makeWindow(made, mode, style);
               }),
      m_veil(sf::Vector2u(Width, Height), resources().get<sf::Font>(FontPath), PauseSize, Antialiasing,
             Brett) {
    for (const char* song : Songs)
        m_music.add(std::string(song));
    // The first song is decoded once the first frame is on the screen.
    m_music.holdBack();
    m_background.setTexture(resources().get<sf::Texture>("Grafik/Hintergrund.png"));
    Stein::loadTextures();

    const ButtonStyle style = ButtonStyle::wabenfall();
    m_fullscreenBox = std::make_unique<CheckBox>(
        utf8("Vollbild"), sf::Vector2f(7.f, H - 52.f), [this](bool on) { switchFullscreen(on); },
        CheckBox::LabelRight, false);
    // F11 as a click on the box, so that the box shows what the screen is.
    m_screen.onSwitchKey([this] { m_fullscreenBox->toggle(); });
    m_musicBox = std::make_unique<CheckBox>(
        utf8("Musik abspielen"), sf::Vector2f(7.f, H - 25.f),
        [this](bool on) {
            if (on)
                m_music.start();
            else
                m_music.stop();
        },
        CheckBox::LabelRight, true);
    m_quit = std::make_unique<Button>(utf8("Beenden"), sf::Vector2f(W * 0.5f - 110.f, H - 33.f),
                                      sf::Vector2f(95.f, 25.f), style, [this] { quit(); });
    m_newGame = std::make_unique<Button>(utf8("Neues Spiel"), sf::Vector2f(W * 0.5f, H - 33.f),
                                         sf::Vector2f(120.f, 25.f), style, [this] { newGame(); });
    m_pausedBox = std::make_unique<CheckBox>(
        utf8("Pausiert"), sf::Vector2f(W - 7.f, H - 52.f), [](bool on) { paused = on; }, CheckBox::LabelLeft,
        false);
    m_formationsBox = std::make_unique<CheckBox>(
        utf8("Steinformationen"), sf::Vector2f(W - 7.f, H - 25.f), [](bool on) { formationsEnabled = on; },
        CheckBox::LabelLeft, false);

    m_battle = std::make_unique<WabenfallBattle>(m_tickAlarm);

    // The bar changes only when a box is switched: then its picture is painted anew.
    for (CheckBox* box : {m_fullscreenBox.get(), m_musicBox.get(), m_pausedBox.get(), m_formationsBox.get()})
        box->addCallback([this](bool) { m_backdropStale = true; });
}

Wabenfall::~Wabenfall() {
    quit();
}

void Wabenfall::makeWindow(sf::RenderWindow& made, sf::VideoMode mode, sf::Uint32 style) {
    // Every new window, the first one, the full screen and the window again, is made here.
    made.create(mode, Title, style, WindowContext);
    WindowIcon::setOn(made);
    made.setFramerateLimit(FrameRate);
    // The picture of the night, the board and the bar was painted for the old window; with the
    // old window's GL context gone it would show black. It is made and painted again.
    m_backdropMade = false;
    m_backdropStale = true;
    m_veil.renew();
}

void Wabenfall::switchFullscreen(bool on) {
    if (!m_window.isOpen())
        m_screen.open(m_window); // the box's first word, while it is being made
    else if (on != m_screen.fullscreen())
        m_screen.toggleFullscreen();
    // A desktop that refuses the full screen leaves the window as it was: the box says so.
    if (m_fullscreenBox)
        m_fullscreenBox->checked = m_screen.fullscreen();
}

void Wabenfall::paintBackdrop() {
    // What changes seldom is laid down each frame as one picture: a software renderer pays for
    // every pixel and every draw. The bar lies beside everything that moves, so the frame looks
    // as if each part were drawn in its turn. Every battle's board has the same picture.
    if (!m_backdropMade) {
        m_backdrop.create(Width, Height);
        m_backdropMade = true;
    }
    m_backdrop.clear(sf::Color::Black);
    m_backdrop.draw(m_background);
    m_battle->board().drawPicture(m_backdrop);
    m_backdrop.draw(*m_musicBox);
    m_backdrop.draw(*m_quit);
    m_backdrop.draw(*m_newGame);
    m_backdrop.draw(*m_pausedBox);
    m_backdrop.draw(*m_fullscreenBox);
    m_backdrop.draw(*m_formationsBox);
    m_backdrop.display();
    m_backdropSprite.setTexture(m_backdrop.getTexture(), true);
    m_backdropStale = false;
    // A switched box shows under the veil too.
    m_veil.forget();
}

void Wabenfall::newGame() {
    // The old battle's thread leaves its loop once running is cleared; its destructor waits.
    running = false;
    m_battle.reset();
    running = true;
    paused = false;
    restartRequested = false;
    m_battle = std::make_unique<WabenfallBattle>(m_tickAlarm);
    m_veil.forget();
}

void Wabenfall::quit() {
    if (m_ended)
        return;
    m_ended = true;
    running = false;
    m_battle.reset();
    m_music.stop();
}

void Wabenfall::run() {
    while (running && !m_ended)
        frame();
    quit();
}

void Wabenfall::frame() {
    // A logout, a shutdown or Ctrl+C comes as the close box.
    sf::Event event;
    while (!m_ended && running && m_screen.pollEvent(event))
        handleSceneEvent(event);
    if (m_ended || !running)
        return;
    service();
    if (m_backdropStale)
        paintBackdrop();
    m_screen.clearBars();
    draw(m_window);
    m_screen.display();
    if (!m_firstFrameShown) {
        m_firstFrameShown = true;
        m_music.release();
    }
}

void Wabenfall::handleEvent(const sf::Event& windowEvent) {
    sf::Event event = windowEvent;
    if (m_screen.handle(event))
        handleSceneEvent(event);
}

void Wabenfall::handleSceneEvent(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed:
        m_window.close();
        running = false;
        break;
    case sf::Event::KeyPressed:
        if (event.key.code == sf::Keyboard::Escape) {
            m_window.close();
            running = false;
        } else if (event.key.code == sf::Keyboard::Pause) {
            m_pausedBox->toggle();
        }
        break;
    case sf::Event::MouseButtonPressed:
        if (event.mouseButton.button == sf::Mouse::Left)
            click({event.mouseButton.x, event.mouseButton.y});
        break;
    case sf::Event::LostFocus:
        m_focusLost = true;
        break;
    case sf::Event::GainedFocus:
        m_focusLost = false;
        break;
    default:
        break;
    }
}

void Wabenfall::click(sf::Vector2i p) {
    // Every test runs, even after a hit; "Beenden" ends the program, so nothing after it counts.
    m_musicBox->click(p);
    if (m_quit->click(p))
        return;
    if (m_newGame->click(p))
        set(*m_pausedBox, false);
    m_pausedBox->click(p);
    m_fullscreenBox->click(p);
    m_formationsBox->click(p);
}

void Wabenfall::service() {
    // The players have turned to another window: the stones wait for them, as the Pause key
    // would have them wait, and the box says so. A focus that comes back among the same
    // frame's events (some desktops hand it round on a click) was never really gone.
    if (m_focusLost) {
        m_focusLost = false;
        if (!m_pausedBox->checked)
            m_pausedBox->toggle();
    }
    if (restartRequested) {
        // A new game after a loss; the "Pausiert" box keeps what it shows.
        newGame();
        return;
    }
    // The keyboard's state is the whole desktop's: keys typed into another window (a chat, a
    // terminal) are not the players'.
    if (!m_window.hasFocus())
        return;
    using K = sf::Keyboard;
    m_battle->steer(K::isKeyPressed(K::A), K::isKeyPressed(K::S), K::isKeyPressed(K::Left),
                    K::isKeyPressed(K::Right));
}

void Wabenfall::draw(sf::RenderTarget& target) {
    if (!paused || !m_battle) {
        drawScene(target);
        return;
    }
    // A tick that had begun before the pause may land after its picture was painted.
    const unsigned ticks = m_battle->board().ticks();
    if (ticks != m_veilTicks) {
        m_veilTicks = ticks;
        m_veil.forget();
    }
    m_veil.lay(
        target, [this](sf::RenderTarget& scene) { drawScene(scene); }, &m_screen.windowCopy());
}

void Wabenfall::drawScene(sf::RenderTarget& target) const {
    // The night, the board's picture and the bar in one picture (paintBackdrop), then what moves.
    // The picture is opaque throughout: laid down as it is, nothing beneath need be read.
    target.draw(m_backdropSprite, sf::BlendNone);
    if (m_battle)
        m_battle->drawMoving(target);
}

} // namespace wabenfall
