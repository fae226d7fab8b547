#pragma once

#include "Spieltisch.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <utility>
#include <vector>

namespace kartenwirt {

// The pub's table as one picture: the background with the pile and both hands on it. Cards
// change only when one is dealt, turned or gathered, yet a software renderer pays for every
// tilted card it samples, every frame; so the table is painted once per change and the frame
// lays it down like the bare background.
class TablePicture {
public:
    // Paints the picture afresh when the cards on the table look different from what it
    // shows. Nothing happens while the table is off the screen (withCards false).
    void update(const sf::Sprite& background, const Spieltisch& table, bool withCards);

    // The background and, when withCards, the table: from the picture where it is current,
    // otherwise drawn part by part, the background with the blending given. The picture is
    // opaque all over, so it replaces what lies below instead of being blended with it:
    // for a software renderer that is the cheaper half of the frame.
    void draw(sf::RenderTarget& target, const sf::Sprite& background, sf::BlendMode backgroundBlend,
              const Spieltisch& table, bool withCards) const;
    void draw(sf::RenderTarget& target, const sf::Sprite& background, const Spieltisch& table,
              bool withCards) const {
        draw(target, background, sf::BlendAlpha, table, withCards);
    }

    // True when the sprite's picture is opaque in every pixel and fills the window from its
    // corner: it may then be laid down without blending, alike to the pixel. Reads the
    // picture back, so ask once.
    static bool coversWholly(const sf::Sprite& background);

    // True when the picture shows the table's cards as they are now.
    bool current(const Spieltisch& table) const { return m_ready && m_paintedLook == lookOf(table); }

private:
    // Every card on the table in drawing order, with the picture it shows.
    using Look = std::vector<std::pair<const Karte*, const sf::Texture*>>;
    static Look lookOf(const Spieltisch& table);

    sf::RenderTexture m_canvas;
    sf::Sprite m_picture;
    bool m_ready = false;  // the canvas exists and holds a painted table
    bool m_failed = false; // the driver refused the canvas: the table is drawn part by part
    Look m_paintedLook;
};

} // namespace kartenwirt
