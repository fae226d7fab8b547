#pragma once

#include "Button.hpp"
#include "ButtonPicture.hpp"
#include "GameWindow.hpp"
#include "Spieltisch.hpp"
#include "TablePicture.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

#include <thread>
#include <vector>

namespace kartenwirt {

// What the pub's clocks show at the start of a frame's steps, in seconds.
struct FrameClocks {
    float pause;      // since the last deal was settled
    float log;        // since the log last lost a line
    float beer;       // since the last beer
    float cigarettes; // since the evening began
};

FrameClocks readClocks();

// Where the wallet label's right edge stands outside the stake choice: further left as the
// money text under it grows, so that the centred amount stays inside the window.
float walletRightEdge(float wallet);

// The card game's evening: the table, the buttons and the frame loop around them. Input
// arrives through handleEvent(), the rules run in step(), and draw() paints the frame.
class Kartenwirt {
public:
    Kartenwirt();
    // Waits for the card sheet, should it still be loading.
    ~Kartenwirt();

    Kartenwirt(const Kartenwirt&) = delete;
    Kartenwirt& operator=(const Kartenwirt&) = delete;

    // The pub's window: 800 x 600, a close box only, paced by the display's refresh.
    static void openWindow(sf::RenderWindow& window);
    // Every later window of the pub, in its own size or full screen, is made here, paced as
    // the first one turned out to be.
    static void makeWindow(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style);

    // Plays until the window is closed (or the program is asked to end by SIGTERM, SIGINT or
    // SIGHUP, which closes it alike) or the player is broke. F11 takes the window to full
    // screen and back.
    void run(sf::RenderWindow& window);

    // One window event, its pointer position in the scene's pixels: a close, or a press of
    // any mouse button.
    void handleEvent(const sf::Event& event);
    // The rules of one frame, then the picture prepared for drawing.
    void step();
    void step(const FrameClocks& clocks);
    void draw(sf::RenderTarget& target) const;

    // The window was closed: the loop ends after this frame.
    bool closeRequested() const { return m_closeRequested; }
    // "Sie sind Pleite!" has been shown long enough: the pub closes after a last pause.
    bool farewellDue() const { return m_farewellDue; }

    Spieltisch& table() { return m_table; }
    sf::Vector2f pilePosition() const { return m_table.pilePosition; }
    const kit::Button& riskyButton() const { return m_risky; }
    const kit::Button& highButton() const { return m_high; }
    const kit::Button& normalButton() const { return m_normal; }
    const kit::Button& passButton() const { return m_pass; }
    // True when every button the frame shows now is laid down from its painted picture.
    bool buttonPicturesPainted() const;
    // The stake buttons' pictures and that of "Passen", and the table's picture.
    std::vector<const kit::ButtonPicture*> buttonPictures() const {
        return {&m_riskyPicture, &m_highPicture, &m_normalPicture, &m_passPicture};
    }
    const TablePicture& tablePicture() const { return m_tablePicture; }

private:
    // The window's close box, or a signal that ends the program as it would.
    void closeByPlayer();
    void press(sf::Vector2i mouse);
    bool inPileZone(sf::Vector2i mouse) const;
    void showResult();
    // Everything the next picture needs: the pile painted, the texts placed and filled.
    void prepareFrame();
    // One of the pictures the deals show made ahead, while the greeting shows.
    void paintAhead();

    Spieltisch m_table;
    kit::Button m_risky;
    kit::Button m_high;
    kit::Button m_normal;
    kit::Button m_pass;
    // The buttons as the frame lays them down: each painted once, one draw apiece.
    kit::ButtonPicture m_riskyPicture;
    kit::ButtonPicture m_highPicture;
    kit::ButtonPicture m_normalPicture;
    kit::ButtonPicture m_passPicture;
    sf::Sprite m_background;
    sf::BlendMode m_backgroundBlend; // none where the picture covers the window wholly
    TablePicture m_tablePicture;     // the background with the cards on it, painted once per change
    kit::GameWindow m_screen;
    bool m_closeRequested = false;
    bool m_farewellDue = false;
    unsigned m_steps = 0;        // frames stepped so far
    unsigned m_paintedAhead = 0; // pictures made ahead so far, in the order they are needed
    std::thread m_sheetLoading;  // the card sheet, decoded beside the frames
};

} // namespace kartenwirt
