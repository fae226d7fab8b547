#pragma once

#include "GameWindow.hpp"
#include "Highscore.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <string>

namespace zeigerkunst {

// Whether the real cursor shows in a phase; in the second and third exercise the mouse box
// stands in for it.
bool cursorVisible(int phase);

// What the trainer's clocks show when a frame's steps begin.
struct TrainerClocks {
    float frameMs; // since the previous frame
    int sampleMs;  // since the pointer was last sampled
    int titleMs;   // since the current phase began
    int phaseMs;   // since the last phase change
};

// The trainer's frame loop: the phases one after the other, the input, and the order of the
// steps in each frame. Its state is the program's (Zustand.hpp); it keeps only the clocks and
// the pointer sample that belong to the loop itself.
class Trainer {
public:
    explicit Trainer(std::string highscorePath = HighscorePath);

    // The first exercise begins. The phase clock is left alone: it runs from the program's
    // start, so the first exercise ends 30 s after that.
    void start();

    // The trainer's window: 800 x 600, a close box only, at most 60 frames per second.
    void openWindow(sf::RenderWindow& window);
    // Every window of the trainer, in its own size or full screen, is made here; the cursor
    // shows as the phase wants it.
    static void makeWindow(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style);

    // One frame in the window: handle all events, step, clear, draw, display. F11 takes the window
    // to full screen and back, in every phase; it is no key that ends the end screen. SIGTERM,
    // SIGINT and SIGHUP (see StopSignal) end the run as a close does.
    void frame(sf::RenderWindow& window);

    // One key press, click or close, its pointer position in the scene's pixels.
    void handleEvent(const sf::Event& event);

    // The frame's game steps, then its drawing onto canvas, with the pointer at mouse.
    void play(sf::RenderTarget& canvas, sf::Vector2i mouse);
    // The same with the clocks' readings given.
    void play(sf::RenderTarget& canvas, sf::Vector2i mouse, const TrainerClocks& clocks);
    // The frame's game steps alone: the boxes move and score, the pointer is sampled, and a
    // phase that is over changes.
    void step(sf::Vector2i mouse);
    void step(sf::Vector2i mouse, const TrainerClocks& clocks);
    // The frame's picture as the steps left it; nothing changes.
    void draw(sf::RenderTarget& canvas) const;

    // On to the next phase: the next exercise with its title, or the end screen.
    void changePhase();

    bool running() const;

private:
    void quit();
    TrainerClocks readClocks() const;

    std::string m_highscorePath;
    sf::Clock m_frameClock;      // time since the previous frame
    sf::Clock m_sampleClock;     // time since the pointer was last sampled
    sf::Vector2i m_sampledMouse; // the pointer at the last sample, which the box chases
    bool m_cursorShown = true;
    bool m_titleShown = true; // the title line is drawn in this frame
    kit::GameWindow m_screen;
};

} // namespace zeigerkunst
