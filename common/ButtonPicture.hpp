#pragma once

#include "Button.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

namespace kit {

// A button painted once and laid down with one draw. A software renderer pays for every draw
// and for every pixel it blends: the frame, its outline and its label cost three of each in
// every frame, although a button never changes. The picture keeps them with their coverage
// (premultiplied), so laying it over whatever lies below blends exactly as the three parts
// drawn in turn would, to a level of rounding.
//
// The picture is painted with the window's antialiasing, so that a button standing between
// whole pixels keeps the soft edges the window gives it. The button must outlive the picture
// and keep its place and look. Until paint() and where the driver refuses the off-screen
// picture, the button is drawn part by part as before.
class ButtonPicture : public sf::Drawable {
public:
    ButtonPicture(const Button& button, unsigned antialiasing);

    // Paints the picture, the first time only. Making an off-screen picture takes the driver
    // a moment, so a game asks for it when the button is first to be seen.
    void paint();

    ButtonPicture(const ButtonPicture&) = delete;
    ButtonPicture& operator=(const ButtonPicture&) = delete;

    // False when the driver gave no off-screen picture and the button is drawn as it is.
    bool painted() const { return m_painted; }

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    const Button& m_button;
    unsigned m_antialiasing;
    sf::RenderTexture m_canvas;
    sf::Sprite m_picture;
    bool m_painted = false;
    bool m_tried = false; // paint() has run
};

} // namespace kit
