// The click probe: the smallest program the end-to-end tests can play. One button in an
// 800 x 600 window; a click on it leaves a note in the data folder and turns the label
// yellow. "u" writes how long the probe has been running by its own clock, which shows
// whether its time runs faster than the wall clock. Started with "--stur" it ignores the
// close box and SIGTERM, to prove that the test kit still ends it.
#include "Button.hpp"
#include "ButtonStyle.hpp"
#include "Resourcemanager.hpp"
#include "Utf8.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

using namespace kit;

extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

namespace {

constexpr unsigned kWidth = 800;                                 // window width in pixels
constexpr unsigned kHeight = 600;                                // window height in pixels
constexpr unsigned kFrameLimit = 60;                             // frames per second
const sf::Vector2f kButtonPosition(250.f, 250.f);                // the frame's top-left corner
const sf::Vector2f kButtonSize(300.f, 100.f);                    // the frame without its outline
const sf::Color kClickedLabel(255, 220, 0);                      // the label once the button was hit
const char* const kClickFile = "../../Daten/Klickprobe.txt";     // written on a hit
const char* const kClockFile = "../../Daten/Klickprobe-Uhr.txt"; // written on "u"

// Starts with the program, before main, like the games' clocks.
sf::Clock g_sinceStart;

// A reader never sees half a note: write beside it, then put it in place.
bool replaceFile(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".neu";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

Resourcemanager& kit::resources() {
    // The font lies at "../Fonts/" from here, as it does for the card game.
    static Resourcemanager cache("../../Daten/Kartenwirt/");
    return cache;
}

int main(int argc, char** argv) {
    const bool stubborn = argc > 1 && std::strcmp(argv[1], "--stur") == 0;
    if (stubborn)
        std::signal(SIGTERM, SIG_IGN);

    sf::RenderWindow window(sf::VideoMode(kWidth, kHeight, 32), "Klickprobe", sf::Style::Close);
    window.setFramerateLimit(kFrameLimit);

    ButtonStyle clickedStyle = ButtonStyle::kartenwirt();
    clickedStyle.textColor = kClickedLabel;
    Button button(utf8("Drück mich"), kButtonPosition, kButtonSize, ButtonStyle::kartenwirt());
    Button clickedButton(utf8("Drück mich"), kButtonPosition, kButtonSize, clickedStyle);
    bool clicked = false;

    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event)) {
            if (event.type == sf::Event::Closed && !stubborn) {
                window.close();
            } else if (event.type == sf::Event::MouseButtonPressed &&
                       event.mouseButton.button == sf::Mouse::Left) {
                if (button.click({event.mouseButton.x, event.mouseButton.y})) {
                    clicked = true;
                    if (!replaceFile(kClickFile, "geklickt\n"))
                        std::fprintf(stderr, "Klickprobe: cannot write %s\n", kClickFile);
                }
            } else if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::U) {
                std::ostringstream seconds;
                seconds << g_sinceStart.getElapsedTime().asSeconds() << "\n";
                if (!replaceFile(kClockFile, seconds.str()))
                    std::fprintf(stderr, "Klickprobe: cannot write %s\n", kClockFile);
            }
        }
        if (!window.isOpen())
            break;
        window.clear(sf::Color::Black);
        window.draw(clicked ? clickedButton : button);
        window.display();
    }
    return 0;
}
