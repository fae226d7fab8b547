#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Image.hpp>

// Draws something into an off-screen texture and hands back its pixels, for tests that
// check what a player would see. Needs a display (the test display started by test.sh).
sf::Image renderToImage(const sf::Drawable& drawable, unsigned width = 800, unsigned height = 600,
                        sf::Color background = sf::Color::Black);
