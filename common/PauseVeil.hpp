#pragma once

#include "WindowCopy.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <functional>

namespace kit {

// How a paused game looks, the same in every game that pauses: the scene standing still under
// a veil of half-transparent black, and "Pause" in white across the veil's middle.
//
// A paused scene does not change, yet painting it and blending a window's worth of veil over
// it in every frame costs a software renderer more than a frame of play. So the veiled scene
// is painted once into a picture of its own when the pause begins, and each paused frame lays
// that picture down: through the window's copy where the renderer allows it (WindowCopy),
// otherwise as one opaque sprite. Whatever changes the scene during a pause (a
// new game, a switched box, a window made anew) calls forget(), and the next paused frame
// paints the picture again.
class PauseVeil : public sf::Drawable {
public:
    // The scene's size in its own pixels, the font and size of the word, and the window's
    // antialiasing, so that the picture's edges look as the scene's in the window. The veil
    // lies over the whole scene, or over the part of it given (where the play stands still,
    // leaving the controls beside it as bright as ever).
    PauseVeil(sf::Vector2u sceneSize, const sf::Font& font, unsigned characterSize, unsigned antialiasing,
              sf::FloatRect veiled = sf::FloatRect());

    PauseVeil(const PauseVeil&) = delete;
    PauseVeil& operator=(const PauseVeil&) = delete;

    // A paused frame: scene() paints the standing scene into the target it is given (the
    // picture, or where none can be made, the target itself in every frame, the veil then
    // drawn over it); the picture, once painted, goes into target, through the window's copy
    // where one is given and takes it.
    void lay(sf::RenderTarget& target, const std::function<void(sf::RenderTarget&)>& scene,
             WindowCopy* copy = nullptr);
    // The scene under the veil may look different now: the next lay() paints it anew.
    void forget() { m_painted = false; }
    // The window was made anew (F11): an off-screen picture made for the old one shows black
    // in the new one, so the next lay() makes the picture again as well.
    void renew();

    // How often the picture has been painted: once a pause, and again after each forget().
    unsigned paintings() const { return m_paintings; }
    const sf::Text& word() const { return m_word; }
    static const sf::Color VeilColour;

protected:
    // The veil and the word alone, over whatever the target shows.
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    sf::Vector2u m_sceneSize;
    unsigned m_antialiasing;
    sf::RectangleShape m_veil;
    sf::Text m_word;
    sf::RenderTexture m_canvas;
    sf::Sprite m_picture;
    bool m_canvasMade = false;
    bool m_canvasRefused = false; // the driver gave no off-screen picture: veiled frame by frame
    bool m_painted = false;
    unsigned m_paintings = 0;
    unsigned m_painting = 0; // the window copy's number for the picture as now painted
};

} // namespace kit
