// The reference for the benchmarks: what a game costs at the least. It opens a window of a
// game's size, paces it with the same frame-rate limit and draws per frame what every game
// draws at the least: one sprite over the whole window and one line of text. With --bare it
// draws nothing at all (a clear and a display per frame): the frame rate a window of this
// size, limit and antialiasing keeps when the program's own work costs nothing. --vsync asks
// for vertical synchronisation as well, as the card game and the duel's matches do.
//
//   Referenz [--size 800x600] [--limit 60] [--bare] [--vsync]
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

namespace {

constexpr unsigned kDefaultWidth = 800; // a game's window, unless --size says otherwise
constexpr unsigned kDefaultHeight = 600;
constexpr unsigned kDefaultLimit = 60; // frames per second, unless --limit says otherwise
constexpr unsigned kCharacterSize = 30;
const char* const kBackground = "../../Daten/Kartenwirt/Grafik/Hintergrund.png";
const char* const kFont = "../../Daten/Fonts/sansation.ttf";

struct Settings {
    unsigned width = kDefaultWidth;
    unsigned height = kDefaultHeight;
    unsigned limit = kDefaultLimit;
    bool bare = false;
    bool vsync = false;
};

bool parse(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--bare") == 0) {
            settings.bare = true;
        } else if (std::strcmp(argv[i], "--vsync") == 0) {
            settings.vsync = true;
        } else if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%ux%u", &settings.width, &settings.height) != 2 ||
                settings.width == 0 || settings.height == 0)
                return false;
        } else if (std::strcmp(argv[i], "--limit") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%u", &settings.limit) != 1)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

const sf::Color kBareColour(40, 90, 60); // clearly not the black of an empty window

// Without the picture the sprite still covers the window: a texture made here, in a grey
// that is clearly not the black of an empty window.
sf::Texture makeBackground(unsigned width, unsigned height) {
    sf::Texture texture;
    if (texture.loadFromFile(kBackground))
        return texture;
    sf::Image image;
    image.create(width, height, kBareColour);
    texture.loadFromImage(image);
    return texture;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::fprintf(stderr, "usage: Referenz [--size WIDTHxHEIGHT] [--limit FPS] [--bare] [--vsync]\n");
        return 2;
    }

    sf::RenderWindow window(sf::VideoMode(settings.width, settings.height, 32), "Referenz", sf::Style::Close,
                            sf::ContextSettings(0, 0, 4, 1, 1));
    window.setFramerateLimit(settings.limit);
    if (settings.vsync)
        window.setVerticalSyncEnabled(true);

    const sf::Texture texture = makeBackground(settings.width, settings.height);
    sf::Sprite background(texture);
    const sf::Vector2u textureSize = texture.getSize();
    background.setScale(static_cast<float>(settings.width) / static_cast<float>(textureSize.x),
                        static_cast<float>(settings.height) / static_cast<float>(textureSize.y));

    sf::Font font;
    if (!font.loadFromFile(kFont))
        std::fprintf(stderr, "Referenz: no font at %s\n", kFont);
    sf::Text line("", font, kCharacterSize);
    line.setPosition(20.f, 20.f);

    unsigned long frame = 0;
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed)
                window.close();
        if (!window.isOpen())
            break;
        // The bare loop clears to the grey of the missing picture, so that its frames show.
        window.clear(settings.bare ? kBareColour : sf::Color::Black);
        if (!settings.bare) {
            // A new string each frame, as a game's score or clock line changes.
            line.setString("Bild " + std::to_string(++frame));
            window.draw(background);
            window.draw(line);
        }
        window.display();
    }
    return 0;
}
