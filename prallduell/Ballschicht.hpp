#pragma once

#include "Ball.hpp"
#include "Helfer.hpp"
#include "Platzbild.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <vector>

// (Not under ThreadSanitizer: the choice is made as the program is loaded, before the
// sanitizer's own start, and its instrumented code would crash there.)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define BALLSCHICHT_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BALLSCHICHT_CLONES
#endif

// The balls of a crowded field as one layer. Ten thousand balls cover the field some eight
// times over, and a software renderer paints every one of those layers. Here the balls are laid
// on the CPU, the topmost first, each pixel only until it is covered, into a layer of the
// target's own pixels; only the tiles the balls touch are sent to the renderer, and laid over
// the scene in one draw. Each pixel shows what the balls drawn one by one would give there: the
// ball's picture sampled at the pixel's centre through its place, turn and scale (smoothed where
// its texture is), tinted by its colour, and blended over those below in the order of the line.
// The balls are laid band by band of the target's rows, so the pixels being laid stay in the
// processor's cache instead of each ball reaching into a window-sized layer at random; within a
// row, four pixels at a time. The bands share no pixel, so where the processor has cores to
// spare, a few threads lay them side by side, each band wholly by one of them: the pixels are
// the same however many there are. The drawing thread sends the bands from the top down as
// soon as they are laid, so the renderer paints the top of the layer while the threads still
// lay the bottom.
// Laid on the court, the layer takes the court's own pixels in as well, wherever nothing else
// lies on the court under the balls: there the renderer paints the frame's pixels once, not the
// court and then the layer over it.
class Ballschicht : public sf::Drawable {
public:
    explicit Ballschicht(const std::vector<Ball>& balls) : m_balls(balls) {}
    Ballschicht(const Ballschicht&) = delete;
    Ballschicht& operator=(const Ballschicht&) = delete;

    // Something that lies on the court under the balls (a text, a paddle), and the box it
    // draws in, in the view's world.
    struct OnCourt {
        const sf::Drawable* thing;
        sf::FloatRect bounds;
    };
    // The court, what lies on it and the balls, as drawing them one after the other would
    // show them. The court is opaque and covers the view, and is drawn replacing what was there.
    // Its pixels are read back from the renderer once for each view and window size.
    void drawOnCourt(sf::RenderTarget& target, const sf::Sprite& court,
                     std::initializer_list<OnCourt> onCourt) const;
    // The court and what lies on it, as the renderer draws them.
    static void drawCourt(sf::RenderTarget& target, const sf::Sprite& court,
                          std::initializer_list<OnCourt> onCourt);

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // A texel's r, g, b, a, worked on at once.
    typedef float Quad __attribute__((vector_size(16)));
    // A ball's picture as the renderer samples it: straight colours and alpha, 0..1.
    struct Picture {
        const sf::Texture* texture = nullptr;
        unsigned id = 0; // the renderer's name for it, so a new texture at an old address is seen
        unsigned width = 0, height = 0;
        std::vector<Quad> texels; // row by row, framed by a copy of the edge texels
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
        float tr, tg, tb, ta;           // its colour
        bool round;                     // whether all it shows lies within the circle:
        float centreX, centreY, reach2; // its centre in pixels, and the square of its radius
        int firstRow, lastRow, firstColumn, lastColumn;
        unsigned picture; // in m_pictures
    };
    // What a thread laying bands keeps for the band in hand: its pixels' light, row by row, each
    // row four runs of m_stride values (the light of the balls above a pixel, red, green and blue,
    // premultiplied, and how much of what lies below still shows through; runs rather than
    // pixels, so four pixels side by side are worked on at once, and a run is a little longer
    // than a row, for the last four), and, a tile of the band, its pixels something below still
    // shows through.
    struct Bench {
        std::vector<float> light;
        std::vector<int> open;
    };

    void prepare(sf::Vector2u size) const;
    // Places the balls into the lists of the bands they cross.
    void placeAll(const sf::RenderTarget& target, const sf::RenderStates& states,
                  std::initializer_list<OnCourt> onCourt) const;
    // Lays the bands into the layer's pixels, on the court's where it is laid on the court and
    // nothing else lies there, and sends them to the renderer.
    void layAndSend(sf::RenderTarget& target, std::initializer_list<OnCourt> onCourt) const;
    // Reads a texture's picture back from the renderer, unless it is known already: only on
    // the thread that draws.
    void meet(const sf::Texture& texture) const;
    // Where the texture's picture is in m_pictures, or -1 if it was never met.
    int known(const sf::Texture& texture) const;
    // Runs the work on a few threads at once, this one among them, each with a bench of its
    // own, and returns when all are done.
    template <class Work> void together(Work work) const;
    // Adds the ball to the lists of the bands it crosses.
    void place(const Ball& ball, const sf::Transform& toPixels, std::vector<Placement>* bands) const;
    void layBand(unsigned band, Bench& bench) const;
    // Built twice where the processor may have wider registers: the same sums, in fewer steps.
    BALLSCHICHT_CLONES void lay(const Placement& ball, const Picture& picture, int firstRow, int lastRow,
                                Bench& bench) const;
    template <bool Smooth>
    __attribute__((always_inline)) inline void layRow(const Placement& ball, const Picture& picture, int y,
                                                      int first, int last, Bench& bench) const;
    void touch(unsigned tileX, unsigned tileY, Bench& bench) const;
    // A row of a tile's pixels, from the bench.
    void pack(unsigned tile, unsigned y, const Bench& bench) const;
    // A row of a tile's pixels on the court where no ball touched it.
    void packCourt(unsigned tile, unsigned y) const;
    bool onTheCourt(unsigned tile) const { return m_courtLaid && m_underThings[tile] == 0; }
    // What comes before the layer: the court and the things on it, where they lie.
    void startSending(sf::RenderTarget& target, std::initializer_list<OnCourt> onCourt) const;
    // The corners of the tile's part within the viewport, if any, added to the list.
    void addTile(unsigned tile, std::vector<sf::Vertex>& corners) const;
    // The bands from first to before last, to the renderer, in the view of the target's pixels.
    void sendBands(sf::RenderTarget& target, unsigned first, unsigned last) const;
    // What draws the layer's texels and the court's as they are; none where the renderer has
    // no shaders. Made with the first frame that needs it, on the thread that draws.
    const sf::Shader* asItIs() const;

    const std::vector<Ball>& m_balls;

    // All kept from frame to frame, so a frame allocates nothing once the line and the
    // window have stopped growing.
    mutable sf::Vector2u m_size;
    mutable int m_clipLeft = 0, m_clipTop = 0, m_clipRight = 0, m_clipBottom = 0; // the viewport's pixels
    mutable unsigned m_tilesAcross = 0, m_tilesDown = 0;
    // A bench for each thread that lays bands, the first the drawing thread's own. Each band's
    // tiles are packed into the layer's pixels as soon as the band is laid.
    mutable std::vector<Bench> m_benches;
    // Six at most: with five helping, the drawing thread mostly sends the bands to the
    // renderer, and it, not the laying, sets the pace; the bands are few to share out.
    mutable Helfer m_helpers{6};
    mutable std::atomic<unsigned> m_next{0}; // the next part of the line, or band, no thread has taken yet
    mutable std::vector<char> m_laid;        // the bands laid this frame
    mutable std::mutex m_laidMutex;          // over m_laid
    mutable std::condition_variable m_bandLaid;
    mutable std::size_t m_stride = 0;
    mutable std::vector<std::uint64_t> m_covered; // a bit a pixel that nothing below shows through
    mutable unsigned m_wordsPerRow = 0;
    // A part of the line's balls in a band of Tile rows (the part's bands one after the
    // other), topmost first.
    mutable std::vector<std::vector<Placement>> m_bands;
    mutable std::vector<char> m_touched;           // what the balls did to a tile this frame
    mutable std::vector<std::uint8_t> m_allPixels; // the layer as sent: the target's pixels, a byte a value
    mutable std::vector<sf::Vertex> m_corners;     // of the tiles to be blended
    mutable std::vector<sf::Vertex> m_coveredCorners; // of those that hide what lies below
    mutable std::vector<Picture> m_pictures;
    mutable sf::Texture m_layer;
    // Laid on the court this frame: tiles with nothing else on the court under the balls take
    // the court's pixels in, and replace the scene.
    mutable bool m_courtLaid = false;
    mutable std::vector<char> m_underThings; // a tile something else on the court shows in
    mutable Platzbild m_court; // its pixels, for the layer and for the tiles the renderer paints
    mutable std::vector<sf::Vertex> m_courtCorners;
    // The fixed pipeline would also weigh each texel by the corners' colour (white): a
    // software renderer pays for that in every pixel the layer covers, every frame.
    mutable sf::Shader m_asItIs;
    mutable enum class Made { NotYet, Yes, No } m_asItIsMade = Made::NotYet;
};

// Used only in the declaration above: not for those who include this.
#undef BALLSCHICHT_CLONES
