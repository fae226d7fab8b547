// Holds a font, a texture, a sound buffer and a playing sound in static storage, the way the
// games do, opens a window for a few frames and returns. The kit's exit test runs it and
// expects a clean exit, with or without a sound device.
#include "EmptyString.hpp"
#include "Resourcemanager.hpp"
#include "Utf8.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace kit;

Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Fonts/");
    return cache;
}

namespace {

sf::Text text(sf::emptyString, resources().get<sf::Font>("../Fonts/sansation.ttf"), 30);
sf::Sprite sprite;
sf::Sound sound;

// The picture and the tone are made here, so this program needs nothing but the font.
void makeOwnFiles(const std::string& folder) {
    sf::Image image;
    image.create(8, 8, sf::Color::Green);
    image.saveToFile(folder + "Bild.png");
    std::vector<sf::Int16> samples(4410);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<sf::Int16>((i % 100) * 300 - 15000);
    sf::SoundBuffer buffer;
    buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100);
    buffer.saveToFile(folder + "Ton.wav");
}

} // namespace

int main() {
    const std::string folder = std::filesystem::temp_directory_path().string() + "/statische-ressourcen-" +
                               std::to_string(::getpid()) + "-";
    makeOwnFiles(folder);
    Resourcemanager& cache = resources();
    // The cache takes paths relative to its data folder.
    const auto fromData = [&cache](const std::string& file) {
        return std::filesystem::relative(file, std::filesystem::absolute(cache.baseDirectory())).string();
    };
    text.setString(utf8("Grüße"));
    sprite.setTexture(cache.get<sf::Texture>(fromData(folder + "Bild.png")), true);
    sound.setBuffer(cache.get<sf::SoundBuffer>(fromData(folder + "Ton.wav")));
    sound.setLoop(true);
    sound.play();

    sf::RenderWindow window(sf::VideoMode(200, 100), "Statische Ressourcen", sf::Style::Close);
    window.setFramerateLimit(60);
    for (int frame = 0; frame < 5; ++frame) {
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        window.clear();
        window.draw(sprite);
        window.draw(text);
        window.display();
    }
    std::filesystem::remove(folder + "Bild.png");
    std::filesystem::remove(folder + "Ton.wav");
    return 0;
}
