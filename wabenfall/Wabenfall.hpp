#pragma once

#include "Button.hpp"
#include "CheckBox.hpp"
#include "FullscreenSwitch.hpp"
#include "PauseVeil.hpp"
#include "Player.hpp"
#include "WabenfallBattle.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>

// The battle program: the window (opened by the "Vollbild" box), the bar of boxes and
// buttons, the current battle, the music, and the frame loop that ties them together.
class Wabenfall {
public:
    static constexpr const char* Titel = "Wabenfall-Battle 1.0 - Winterfest-Edition";
    static constexpr unsigned Bildrate = 60;

    // Builds the playlist, the bar (which opens the window and starts the music) and the first
    // battle. The weckers give the threads their clocks and sleeps; real ones when none.
    explicit Wabenfall(std::shared_ptr<Wecker> taktWecker = nullptr,
                       std::shared_ptr<Wecker> musikWecker = nullptr);
    ~Wabenfall();

    Wabenfall(const Wabenfall&) = delete;
    Wabenfall& operator=(const Wabenfall&) = delete;

    // Frames until the window is closed, Escape is pressed, "Beenden" is clicked or a stop
    // signal has come (StopSignal); then the battle's thread and the music have ended.
    void run();

    // One frame: every pending event, the battle service, the drawing.
    void frame();
    void handleEvent(const sf::Event& event);
    // The per-frame service: a pause when the window lost the keyboard focus among the frame's
    // events and did not get it back, then a requested restart, or the steering keys held
    // while the window has the keyboard focus.
    void service();
    // The scene: what never or seldom changes as one picture, painted anew after a box was
    // switched, then the stones, the previews and "Verloren".
    void grundMalen();
    // The frame; paused, the standing board under the veil, from the picture painted when the
    // pause began (and again after every tick or switched box that changed what it shows).
    void zeichnen(sf::RenderTarget& ziel) const;

    // Stops the battle and the music; the loop takes no more events.
    void beenden();
    bool beendet() const { return m_beendet; }

    sf::RenderWindow& fenster() { return m_fenster; }
    WabenfallBattle* battle() { return m_battle.get(); }
    Player& musik() { return m_musik; }
    CheckBox& vollbild() { return *m_vollbild; }
    // Whether the window is the full screen (the "Vollbild" box shows it).
    bool imVollbild() const { return m_schalter.fullscreen(); }
    CheckBox& musikBox() { return *m_musikBox; }
    CheckBox& pausiert() { return *m_pausiert; }
    CheckBox& steinformationen() { return *m_formationen; }
    Button& beendenKnopf() { return *m_beenden; }
    Button& neuesSpielKnopf() { return *m_neuesSpiel; }
    const PauseVeil& schleier() const { return m_schleier; }

private:
    void fensterErzeugen(sf::RenderWindow& fenster, sf::VideoMode modus, sf::Uint32 stil);
    void vollbildSchalten(bool an);
    void neuesSpiel();
    void klick(sf::Vector2i pixel);
    // The scene without the veil.
    void szeneZeichnen(sf::RenderTarget& ziel) const;

    std::shared_ptr<Wecker> m_taktWecker;
    Player m_musik;
    sf::RenderWindow m_fenster;
    FullscreenSwitch m_schalter; // between the 800 x 600 window and the full screen, F11 or the box
    sf::Sprite m_hintergrund;
    sf::RenderTexture m_grund; // the night, the board's picture and the bar
    bool m_grundAngelegt = false;
    bool m_grundVeraltet = true; // a box was switched since the bar was last painted
    sf::Sprite m_grundBild;
    std::unique_ptr<CheckBox> m_vollbild;
    std::unique_ptr<CheckBox> m_musikBox;
    std::unique_ptr<Button> m_beenden;
    std::unique_ptr<Button> m_neuesSpiel;
    std::unique_ptr<CheckBox> m_pausiert;
    std::unique_ptr<CheckBox> m_formationen;
    std::unique_ptr<WabenfallBattle> m_battle;
    // "Pause" over the standing board; painted as it is drawn, so kept mutable.
    mutable PauseVeil m_schleier;
    mutable unsigned m_schleierSchritte = 0; // the board's ticks when the veiled picture was painted
    bool m_fokusVerloren = false;            // since this frame's events began
    bool m_beendet = false;
    bool m_ersterFrameGezeigt = false;
};
