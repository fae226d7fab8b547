#pragma once

#include "Ball.hpp"
#include "CourtPicture.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace prallduell {

// A crowded field composited on the processor, for a renderer that paints there too. Ten
// thousand balls cover the court some eight times over, and a software renderer paints every
// one of those layers. Here each pixel is composited front to back, the topmost ball first,
// only until it is covered, and the court's own pixels are taken in where it still shows. The
// target is composited band by band of its rows, so the scratch buffer stays in the processor's
// cache, and a ball's rows already covered in a band are skipped at a glance. The composite is
// then uploaded once and laid over the scene, tile by tile where the balls touched it.
// Each pixel shows what drawing the court, what lies on it and the balls one by one would show
// there: a ball's picture sampled at the pixel's centre through its place, turn and scale
// (smoothed where its texture is), tinted by its colour, blended over those below in the order
// of the line.
class BallLayer {
public:
    // Something that lies on the court under the balls (a text, a paddle), and the box it
    // draws in, in the view's world.
    struct OnCourt {
        const sf::Drawable* thing;
        sf::FloatRect bounds;
    };

    BallLayer() = default;
    BallLayer(const BallLayer&) = delete;
    BallLayer& operator=(const BallLayer&) = delete;

    // Draws the court (opaque, covering the view, replacing what was there), what lies on it,
    // and the balls over them. Where nothing else lies on the court, the composite holds the
    // court's pixels too and replaces the scene; under the other things the renderer paints
    // the court and those things, and the composite is blended over them.
    void render(sf::RenderTarget& target, const std::vector<Ball>& balls, const sf::Sprite& court,
                std::initializer_list<OnCourt> onCourt);

private:
    // Straight red, green, blue and alpha, 0..1.
    struct Texel {
        float c[4];
    };
    // A ball's picture as the renderer samples it.
    struct Picture {
        const sf::Texture* texture = nullptr;
        unsigned id = 0; // the renderer's name for it, so a new texture at an old address is seen
        unsigned width = 0, height = 0;
        std::vector<Texel> texels; // row by row, framed by a copy of the edge texels
        // How far from the picture's centre, in texels, a point of it may show anything: a ball is
        // round, and the corners of its picture are clear. Below zero when nothing shows at all.
        float reach = -1.f;
    };
    // A ball as it lands on the target: from the target's pixels back to its picture, and the
    // pixels whose centres lie in its box (and in its circle, where it is round).
    struct Placement {
        float ia, ib, ic, id, ie, jf; // pixel -> the ball's own point
        float width, height;          // of its part of the picture
        float uFrom, uStep, vFrom, vStep;
        float tint[4];                  // its colour's red, green and blue, and 1
        float alpha;                    // its colour's
        bool round;                     // whether all it shows lies within the circle:
        float centreX, centreY, reach2; // its centre in pixels, and the square of its radius
        int firstRow, lastRow, firstColumn, lastColumn;
        unsigned picture; // in m_pictures
    };
    // A pixel of the band in hand: the premultiplied red, green and blue of the balls over it
    // so far, and their coverage (what lies below shows through as much as it falls short of 1).
    struct Light {
        float c[4];
    };

    void resize(sf::Vector2u size);
    // Reads a texture's picture back from the renderer, unless it is known already.
    void readBack(const sf::Texture& texture);
    // Where the texture's picture is in m_pictures, or -1 if it was never read.
    int pictureOf(const sf::Texture& texture) const;
    // Adds the ball to the lists of the bands it crosses.
    void place(const Ball& ball, const sf::Transform& toPixels);
    void compositeBand(unsigned band);
    void composite(const Placement& ball, int firstRow, int lastRow);
    template <bool Smooth>
    void compositeRow(const Placement& ball, const Picture& picture, int y, int first, int last);
    // The band's scratch for a tile, the first time a ball touches it.
    void clearTile(unsigned tileX, unsigned band);
    // A row of a tile's pixels into the composite, from the scratch, or the court's where no
    // ball touched it.
    void resolve(unsigned tile, unsigned y);
    bool courtTile(unsigned tile) const { return m_courtTakenIn && !m_underThings[tile]; }
    // The tile's part within the viewport, if any, added to the list of corners.
    void addTile(unsigned tile, std::vector<sf::Vertex>& corners) const;
    // The court and what lies on it where the composite does not hold the court, then the
    // composite uploaded and laid over them.
    void uploadAndDraw(sf::RenderTarget& target, const sf::Sprite& court,
                       std::initializer_list<OnCourt> onCourt);

    // All kept from frame to frame, so a frame allocates nothing once the line and the
    // window have stopped growing.
    sf::Vector2u m_size;
    int m_clipLeft = 0, m_clipTop = 0, m_clipRight = 0, m_clipBottom = 0; // the viewport's pixels
    unsigned m_tilesAcross = 0, m_tilesDown = 0;
    std::vector<std::vector<Placement>> m_bands; // each band's balls, topmost first
    std::vector<Picture> m_pictures;
    // The band in hand: its pixels' light, a row of the target's width each; a bit a pixel
    // that is covered; a tile of it, how many of its pixels are still open.
    std::vector<Light> m_scratch;
    std::vector<std::uint64_t> m_covered;
    unsigned m_wordsPerRow = 0;
    std::vector<int> m_open;
    // What the balls did to a tile this frame: nothing, touched it, or covered it all.
    enum TileState : char { Untouched, Touched, AllCovered };
    std::vector<char> m_tiles;
    std::vector<char> m_underThings; // a tile something else on the court shows in
    bool m_courtTakenIn = false;     // this frame, in the tiles with nothing else on the court
    CourtPicture m_court;
    std::vector<std::uint8_t> m_pixels; // the composite: the target's pixels, RGBA
    sf::Texture m_composite;
    std::vector<sf::Vertex> m_underCorners, m_opaqueCorners, m_blendedCorners;
};

} // namespace prallduell
