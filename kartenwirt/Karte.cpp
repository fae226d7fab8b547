#include "Karte.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/Texture.hpp>

using namespace kit;

namespace kartenwirt {

namespace {
sf::Texture& backTexture() {
    static sf::Texture& texture = resources().get<sf::Texture>("Grafik/KarteHinten.png");
    return texture;
}

sf::Texture& sheetTexture() {
    static sf::Texture& texture = resources().get<sf::Texture>(Karte::SheetPath);
    return texture;
}
} // namespace

Karte::Karte() {
    showBack();
    setScale(Scale, Scale);
}

void Karte::showBack() {
    sf::Texture& texture = backTexture();
    setTexture(texture, true);
    texture.setSmooth(true);
}

void Karte::showFace() {
    sf::Texture& texture = sheetTexture();
    setTexture(texture);
    texture.setSmooth(true);
    setTextureRect(sf::IntRect(rank * CellWidth - CellWidth, suit * CellHeight, CellWidth, CellHeight));
}

int cardValue(int rank) {
    if (rank == 1)
        return 11;
    if (rank > 10)
        return 10;
    return rank;
}

} // namespace kartenwirt
