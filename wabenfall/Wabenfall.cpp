#include "Wabenfall.hpp"

#include "Resourcemanager.hpp"
#include "StopSignal.hpp"
#include "Utf8.hpp"
#include "WindowIcon.hpp"
#include "Zustand.hpp"

#include <SFML/Window/Keyboard.hpp>

namespace {

const float W = static_cast<float>(Breite);
const float H = static_cast<float>(Hoehe);
constexpr unsigned Kantenglaettung = 4;
const sf::ContextSettings Kontext(0, 0, Kantenglaettung, 1, 1); // no depth or stencil, GL 1.1

const char* const Lieder[] = {"Musik/Nikolaus.ogg", "Musik/Tannebaum.ogg", "Musik/Alle Jahre.ogg"};

// "Pause" over the board as the other games show it over theirs; the bar beside it stays bright,
// its "Pausiert" box checked. The board's picture with its 2-pixel frame, as Spielfeld places it.
constexpr unsigned PauseGroesse = 80;
const sf::FloatRect Brett(172.f, 162.f, 452.f, 372.f);

// Sets a box as a click would and lets its callbacks hear the new state.
void setzen(CheckBox& box, bool an) {
    box.checked = an;
    for (auto& callback : box.callbacks)
        callback(box.checked);
}

} // namespace

Wabenfall::Wabenfall(std::shared_ptr<Wecker> taktWecker, std::shared_ptr<Wecker> musikWecker)
    : m_taktWecker(std::move(taktWecker)), m_musik(std::move(musikWecker)),
      m_schalter(sf::VideoMode(Breite, Hoehe, Farbtiefe), sf::Style::Titlebar | sf::Style::Close,
                 [this](sf::RenderWindow& fenster, sf::VideoMode modus, sf::Uint32 stil) {
                     fensterErzeugen(fenster, modus, stil);
                 }),
      m_schleier(sf::Vector2u(Breite, Hoehe), resources().get<sf::Font>(FontPath), PauseGroesse, Kantenglaettung,
                 Brett) {
    for (const char* lied : Lieder)
        m_musik.add(std::string(lied));
    // The first song is decoded once the first frame is on the screen.
    m_musik.zurueckhalten();
    m_hintergrund.setTexture(resources().get<sf::Texture>("Grafik/Hintergrund.png"));
    Stein::texturenLaden();

    const ButtonStyle stil = ButtonStyle::wabenfall();
    m_vollbild = std::make_unique<CheckBox>(
        utf8("Vollbild"), sf::Vector2f(7.f, H - 52.f), [this](bool an) { vollbildSchalten(an); },
        CheckBox::LabelRight, false);
    m_musikBox = std::make_unique<CheckBox>(
        utf8("Musik abspielen"), sf::Vector2f(7.f, H - 25.f),
        [this](bool an) {
            if (an)
                m_musik.start();
            else
                m_musik.stop();
        },
        CheckBox::LabelRight, true);
    m_beenden = std::make_unique<Button>(utf8("Beenden"), sf::Vector2f(W * 0.5f - 110.f, H - 33.f),
                                         sf::Vector2f(95.f, 25.f), stil, [this] { beenden(); });
    m_neuesSpiel = std::make_unique<Button>(utf8("Neues Spiel"), sf::Vector2f(W * 0.5f, H - 33.f),
                                            sf::Vector2f(120.f, 25.f), stil, [this] { neuesSpiel(); });
    m_pausiert = std::make_unique<CheckBox>(
        utf8("Pausiert"), sf::Vector2f(W - 7.f, H - 52.f), [](bool an) { paused = an; }, CheckBox::LabelLeft,
        false);
    m_formationen = std::make_unique<CheckBox>(
        utf8("Steinformationen"), sf::Vector2f(W - 7.f, H - 25.f), [](bool an) { formationsEnabled = an; },
        CheckBox::LabelLeft, false);

    m_battle = std::make_unique<WabenfallBattle>(m_taktWecker);

    // The bar changes only when a box is switched: then its picture is painted anew.
    for (CheckBox* box : {m_vollbild.get(), m_musikBox.get(), m_pausiert.get(), m_formationen.get()})
        box->addCallback([this](bool) { m_grundVeraltet = true; });
}

Wabenfall::~Wabenfall() {
    beenden();
}

void Wabenfall::fensterErzeugen(sf::RenderWindow& fenster, sf::VideoMode modus, sf::Uint32 stil) {
    // Every new window, the first one, the full screen and the window again, is made here.
    fenster.create(modus, Titel, stil, Kontext);
    WindowIcon::setOn(fenster);
    fenster.setFramerateLimit(Bildrate);
    // The picture of the night, the board and the bar was painted for the old window; with the
    // old window's GL context gone it would show black. It is made and painted again.
    m_grundAngelegt = false;
    m_grundVeraltet = true;
    m_schleier.renew();
}

void Wabenfall::vollbildSchalten(bool an) {
    if (!m_fenster.isOpen())
        m_schalter.open(m_fenster); // the box's first word, while it is being made
    else if (an != m_schalter.fullscreen())
        m_schalter.toggle(m_fenster);
    // A desktop that refuses the full screen leaves the window as it was: the box says so.
    if (m_vollbild)
        m_vollbild->checked = m_schalter.fullscreen();
}

void Wabenfall::grundMalen() {
    // What changes seldom is laid down each frame as one picture: a software renderer pays for
    // every pixel and every draw. The bar lies beside everything that moves, so the frame looks
    // as if each part were drawn in its turn. Every battle's board has the same picture.
    if (!m_grundAngelegt) {
        m_grund.create(Breite, Hoehe);
        m_grundAngelegt = true;
    }
    m_grund.clear(sf::Color::Black);
    m_grund.draw(m_hintergrund);
    m_battle->spielfeld().bildZeichnen(m_grund);
    m_grund.draw(*m_musikBox);
    m_grund.draw(*m_beenden);
    m_grund.draw(*m_neuesSpiel);
    m_grund.draw(*m_pausiert);
    m_grund.draw(*m_vollbild);
    m_grund.draw(*m_formationen);
    m_grund.display();
    m_grundBild.setTexture(m_grund.getTexture(), true);
    m_grundVeraltet = false;
    // A switched box shows under the veil too.
    m_schleier.forget();
}

void Wabenfall::neuesSpiel() {
    // The old battle's thread leaves its loop once running is cleared; its destructor waits.
    running = false;
    m_battle.reset();
    running = true;
    paused = false;
    restartRequested = false;
    m_battle = std::make_unique<WabenfallBattle>(m_taktWecker);
    m_schleier.forget();
}

void Wabenfall::beenden() {
    if (m_beendet)
        return;
    m_beendet = true;
    running = false;
    m_battle.reset();
    m_musik.stop();
}

void Wabenfall::run() {
    while (running && !m_beendet)
        frame();
    beenden();
}

void Wabenfall::frame() {
    if (StopSignal::received()) {
        // Asked to end from outside (logout, shutdown, Ctrl+C): as by the close box.
        m_fenster.close();
        running = false;
        return;
    }
    sf::Event event;
    // A held F11 (or any flood of events) must not keep a stop signal waiting: events are
    // taken only while none has come.
    while (!m_beendet && running && !StopSignal::received() && m_fenster.pollEvent(event))
        handleEvent(event);
    if (m_beendet || !running)
        return;
    service();
    if (m_grundVeraltet)
        grundMalen();
    // The scene's picture covers the whole window unless a full screen shows bars around it;
    // a software renderer pays for every pixel it clears.
    if (m_fenster.getView().getViewport() != sf::FloatRect(0.f, 0.f, 1.f, 1.f))
        m_fenster.clear(sf::Color::Black);
    zeichnen(m_fenster);
    m_fenster.display();
    if (!m_ersterFrameGezeigt) {
        m_ersterFrameGezeigt = true;
        m_musik.freigeben();
    }
}

void Wabenfall::handleEvent(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed:
        m_fenster.close();
        running = false;
        break;
    case sf::Event::KeyPressed:
        if (event.key.code == sf::Keyboard::Escape) {
            m_fenster.close();
            running = false;
        } else if (event.key.code == sf::Keyboard::Pause) {
            m_pausiert->toggle();
        } else if (FullscreenSwitch::isSwitchKey(event)) {
            // As a click on the "Vollbild" box, so that the box shows what the screen is.
            m_vollbild->toggle();
        }
        break;
    case sf::Event::MouseButtonPressed:
        if (event.mouseButton.button == sf::Mouse::Left)
            klick({event.mouseButton.x, event.mouseButton.y});
        break;
    case sf::Event::Resized:
        m_schalter.fit(m_fenster);
        break;
    case sf::Event::LostFocus:
        m_fokusVerloren = true;
        break;
    case sf::Event::GainedFocus:
        m_fokusVerloren = false;
        break;
    default:
        break;
    }
}

void Wabenfall::klick(sf::Vector2i pixel) {
    // Through the scene's view: in a full screen the scene is scaled and has bars around it.
    const sf::Vector2i p = m_schalter.toScene(m_fenster, pixel);
    // Every test runs, even after a hit; "Beenden" ends the program, so nothing after it counts.
    m_musikBox->click(p);
    if (m_beenden->click(p))
        return;
    if (m_neuesSpiel->click(p))
        setzen(*m_pausiert, false);
    m_pausiert->click(p);
    m_vollbild->click(p);
    m_formationen->click(p);
}

void Wabenfall::service() {
    // The players have turned to another window: the stones wait for them, as the Pause key
    // would have them wait, and the box says so. A focus that comes back among the same
    // frame's events (some desktops hand it round on a click) was never really gone.
    if (m_fokusVerloren) {
        m_fokusVerloren = false;
        if (!m_pausiert->checked)
            m_pausiert->toggle();
    }
    if (restartRequested) {
        // A new game after a loss; the "Pausiert" box keeps what it shows.
        neuesSpiel();
        return;
    }
    // The keyboard's state is the whole desktop's: keys typed into another window (a chat, a
    // terminal) are not the players'.
    if (!m_fenster.hasFocus())
        return;
    using K = sf::Keyboard;
    m_battle->steuern(K::isKeyPressed(K::A), K::isKeyPressed(K::S), K::isKeyPressed(K::Left),
                      K::isKeyPressed(K::Right));
}

void Wabenfall::zeichnen(sf::RenderTarget& ziel) const {
    if (!paused || !m_battle) {
        szeneZeichnen(ziel);
        return;
    }
    // A tick that had begun before the pause may land after its picture was painted.
    const unsigned schritte = m_battle->spielfeld().schritte();
    if (schritte != m_schleierSchritte) {
        m_schleierSchritte = schritte;
        m_schleier.forget();
    }
    m_schleier.lay(ziel, [this](sf::RenderTarget& szene) { szeneZeichnen(szene); });
}

void Wabenfall::szeneZeichnen(sf::RenderTarget& ziel) const {
    // The night, the board's picture and the bar in one picture (grundMalen), then what moves.
    // The picture is opaque throughout: laid down as it is, nothing beneath need be read.
    ziel.draw(m_grundBild, sf::BlendNone);
    if (m_battle)
        m_battle->bewegtesZeichnen(ziel);
}
