#include "Ballschicht.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {
constexpr unsigned Tile = 32;           // pixels a side: what is sent to the renderer, at least
constexpr float Covered = 1.f / 1024.f; // less than this shows through: below a level of 255
// What the balls did to a tile of the layer this frame: nothing, touched it, or hid all that
// lies below it (within the viewport).
constexpr char Untouched = 0, Touched = 1, Hidden = 2;
constexpr unsigned Parts = 16; // of the line of balls, placed each by one thread
// The texel under each pixel, nothing else.
const char* const AsItIs = "uniform sampler2D layer;\n"
                           "void main() { gl_FragColor = texture2D(layer, gl_TexCoord[0].xy); }\n";

// The pixels of the target a view shows its world in: the view's transform to the unit square,
// then to the viewport's pixels, with y downward.
sf::Transform pixelsOf(const sf::RenderTarget& target, const sf::Transform& own) {
    const sf::View& view = target.getView();
    const sf::IntRect port = target.getViewport(view);
    const float halfWidth = static_cast<float>(port.width) / 2.f;
    const float halfHeight = static_cast<float>(port.height) / 2.f;
    const sf::Transform toPort(halfWidth, 0.f, static_cast<float>(port.left) + halfWidth, 0.f, -halfHeight,
                               static_cast<float>(port.top) + halfHeight, 0.f, 0.f, 1.f);
    return toPort * view.getTransform() * own;
}

// The view that shows the target's own pixels, one to one.
sf::View pixelView(sf::Vector2u size) {
    return sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y)));
}

// Narrows [lo, hi) to the x where 0 <= p + q x < limit.
void within(float p, float q, float limit, float& lo, float& hi) {
    if (q > 0.f) {
        lo = std::max(lo, -p / q);
        hi = std::min(hi, (limit - p) / q);
    } else if (q < 0.f) {
        lo = std::max(lo, (limit - p) / q);
        hi = std::min(hi, -p / q);
    } else if (p < 0.f || p >= limit) {
        hi = lo;
    }
}

// Whether every pixel from first to last of a row of bits is set.
inline __attribute__((always_inline)) bool allSet(const std::uint64_t* row, int first, int last) {
    const int firstWord = first / 64, lastWord = last / 64;
    for (int w = firstWord; w <= lastWord; ++w) {
        std::uint64_t want = ~std::uint64_t{0};
        if (w == firstWord)
            want &= ~std::uint64_t{0} << (first % 64);
        if (w == lastWord && last % 64 != 63)
            want &= (std::uint64_t{1} << (last % 64 + 1)) - 1;
        if ((row[w] & want) != want)
            return false;
    }
    return true;
}

// Four pixels side by side: their values, and masks of them (all bits set where true).
typedef float Four __attribute__((vector_size(16)));
typedef std::int32_t FourMask __attribute__((vector_size(16)));
constexpr Four Lane = {0.f, 1.f, 2.f, 3.f};
constexpr FourMask LaneNumber = {0, 1, 2, 3};

Four loadFour(const float* from) {
    Four v;
    std::memcpy(&v, from, sizeof v);
    return v;
}
void storeFour(float* to, Four v) {
    std::memcpy(to, &v, sizeof v);
}
// Toward zero to a whole number.
Four truncated(Four v) {
    return __builtin_convertvector(__builtin_convertvector(v, FourMask), Four);
}
Four between(Four v, float lo, float hi) {
#if defined(__SSE__)
    return reinterpret_cast<Four>(
        _mm_min_ps(_mm_max_ps(reinterpret_cast<__m128>(v), _mm_set1_ps(lo)), _mm_set1_ps(hi)));
#else
    v = v < lo ? Four{} + lo : v;
    return v > hi ? Four{} + hi : v;
#endif
}
// A bit a pixel, the first lowest.
unsigned bitsOf(FourMask mask) {
#if defined(__SSE__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(mask)));
#else
    unsigned bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= (mask[i] != 0 ? 1u : 0u) << i;
    return bits;
#endif
}

// How many bits are set.
int count(std::uint64_t bits) {
    int n = 0;
    for (; bits != 0; bits &= bits - 1)
        ++n;
    return n;
}

std::uint8_t level(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
} // namespace

void Ballschicht::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (m_balls.empty())
        return;
    m_courtLaid = false;
    placeAll(target, states, {});
    layAndSend(target, {});
}

void Ballschicht::drawOnCourt(sf::RenderTarget& target, const sf::Sprite& court,
                              std::initializer_list<OnCourt> onCourt) const {
    if (!m_court.see(target, court)) {
        drawCourt(target, court, onCourt);
        draw(target, sf::RenderStates::Default);
        return;
    }
    m_courtLaid = true;
    placeAll(target, sf::RenderStates::Default, onCourt);
    layAndSend(target, onCourt);
}

void Ballschicht::drawCourt(sf::RenderTarget& target, const sf::Sprite& court,
                            std::initializer_list<OnCourt> onCourt) {
    target.draw(court, sf::RenderStates(sf::BlendNone));
    for (const OnCourt& thing : onCourt)
        target.draw(*thing.thing);
}

void Ballschicht::placeAll(const sf::RenderTarget& target, const sf::RenderStates& states,
                           std::initializer_list<OnCourt> onCourt) const {
    prepare(target.getSize());
    // The renderer draws nothing outside the view's viewport (the bars beside a letterboxed
    // court); neither does the layer.
    const sf::IntRect port = target.getViewport(target.getView());
    m_clipLeft = std::max(0, port.left);
    m_clipTop = std::max(0, port.top);
    m_clipRight = std::min(static_cast<int>(m_size.x), port.left + port.width) - 1;
    m_clipBottom = std::min(static_cast<int>(m_size.y), port.top + port.height) - 1;
    // The pictures are read back from the renderer here, on the thread that draws: the threads
    // only look them up.
    const sf::Texture* last = nullptr;
    for (const Ball& ball : m_balls)
        if (ball.getTexture() != last) {
            last = ball.getTexture();
            if (last != nullptr && last->getSize().x > 0 && last->getSize().y > 0)
                meet(*last);
        }
    const sf::Transform toPixels = pixelsOf(target, states.transform);
    // The tiles something else on the court shows in keep the renderer's court, that thing over
    // it and the balls blended over both. A pixel the thing's box only grazes may still take a
    // little of it, where its edges are smoothed.
    std::fill(m_underThings.begin(), m_underThings.end(), 0);
    for (const OnCourt& thing : onCourt) {
        const sf::FloatRect box = toPixels.transformRect(thing.bounds);
        if (!(box.width > 0.f && box.height > 0.f))
            continue;
        const int left = std::max(0, static_cast<int>(std::floor(box.left)) - 1);
        const int top = std::max(0, static_cast<int>(std::floor(box.top)) - 1);
        const int right =
            std::min(static_cast<int>(m_size.x) - 1, static_cast<int>(std::ceil(box.left + box.width)));
        const int bottom =
            std::min(static_cast<int>(m_size.y) - 1, static_cast<int>(std::ceil(box.top + box.height)));
        if (left > right || top > bottom)
            continue; // beside the target
        for (int tileY = top / static_cast<int>(Tile); tileY <= bottom / static_cast<int>(Tile); ++tileY)
            for (int tileX = left / static_cast<int>(Tile); tileX <= right / static_cast<int>(Tile); ++tileX)
                m_underThings[static_cast<std::size_t>(tileY) * m_tilesAcross +
                              static_cast<std::size_t>(tileX)] = 1;
    }
    // The topmost ball is the last in the line: each band gets its balls topmost first. The
    // line is placed in parts, each into lists of its own, and a band's balls are its lists
    // taken in the order of the parts.
    m_next = 0;
    together([&](Bench&, unsigned) {
        for (unsigned part = m_next++; part < Parts; part = m_next++) {
            const std::size_t from = m_balls.size() * part / Parts, to = m_balls.size() * (part + 1) / Parts;
            std::vector<Placement>* bands = m_bands.data() + static_cast<std::size_t>(part) * m_tilesDown;
            for (unsigned band = 0; band < m_tilesDown; ++band)
                bands[band].clear(); // a frame that failed may have left some
            for (std::size_t topmost = from; topmost < to; ++topmost)
                place(m_balls[m_balls.size() - 1 - topmost], toPixels, bands);
        }
    });
}

void Ballschicht::layAndSend(sf::RenderTarget& target, std::initializer_list<OnCourt> onCourt) const {
    // The helpers lay the bands from the top down; the drawing thread sends each run of bands
    // laid to the renderer as soon as it is there, so the renderer paints the top of the layer
    // while the bottom is still being laid. Where nothing is there to be sent it lays a band
    // itself, rather than wait.
    m_next = 0;
    std::fill(m_laid.begin(), m_laid.end(), 0);
    const auto laid = [this](unsigned band) {
        {
            std::lock_guard<std::mutex> lock(m_laidMutex);
            m_laid[band] = 1;
        }
        m_bandLaid.notify_one();
    };
    const auto lay = [&](unsigned band, Bench& bench) {
        try {
            layBand(band, bench);
        } catch (...) {
            laid(band); // not to be waited for: what it threw reaches the caller
            throw;
        }
        laid(band);
    };
    const bool alone = m_helpers.threads() == 1;
    together([&](Bench& bench, unsigned thread) {
        if (thread != 0) {
            for (unsigned band = m_next++; band < m_tilesDown; band = m_next++)
                lay(band, bench);
            return;
        }
        const sf::View scene = target.getView();
        startSending(target, onCourt);
        for (unsigned sent = 0; sent < m_tilesDown;) {
            unsigned ready = sent;
            {
                std::lock_guard<std::mutex> lock(m_laidMutex);
                while (ready < m_tilesDown && m_laid[ready] != 0)
                    ++ready;
            }
            // Alone, it lays all before it sends any: the renderer paints on this thread then,
            // and each run sent costs it a start of its own.
            const bool lays = ready < m_tilesDown && (alone || ready - sent < 2);
            const unsigned band = lays ? m_next++ : m_tilesDown;
            if (band < m_tilesDown) {
                lay(band, bench);
            } else if (ready > sent) {
                sendBands(target, sent, ready);
                sent = ready;
            } else {
                std::unique_lock<std::mutex> lock(m_laidMutex);
                m_bandLaid.wait(lock, [&] { return m_laid[sent] != 0; });
            }
        }
        target.setView(scene);
    });
}

template <class Work> void Ballschicht::together(Work work) const {
    // All made ready first, so no thread allocates.
    const unsigned threads = m_helpers.threads();
    m_benches.resize(std::max<std::size_t>(m_benches.size(), threads));
    for (unsigned bench = 0; bench < threads; ++bench) {
        m_benches[bench].light.resize(m_stride * 4 * Tile);
        m_benches[bench].open.resize(m_tilesAcross);
    }
    auto onItsBench = [&](unsigned thread) {
        work(m_benches[thread], thread);
    };
    m_helpers.together(onItsBench);
}

void Ballschicht::layBand(unsigned band, Bench& bench) const {
    const int firstRow = static_cast<int>(band * Tile);
    const int lastRow = firstRow + static_cast<int>(Tile) - 1;
    // Deep in a crowded field the tiles are covered all over long before their last ball:
    // a ball whose tiles are all covered lies wholly under those above.
    const int rows = std::max(0, std::min(lastRow, m_clipBottom) - std::max(firstRow, m_clipTop) + 1);
    for (unsigned tileX = 0; tileX < m_tilesAcross; ++tileX) {
        const int left = std::max(m_clipLeft, static_cast<int>(tileX * Tile));
        const int right = std::min(m_clipRight, static_cast<int>((tileX + 1) * Tile) - 1);
        bench.open[tileX] = rows * std::max(0, right - left + 1);
    }
    for (unsigned part = 0; part < Parts; ++part) {
        for (const Placement& ball : m_bands[static_cast<std::size_t>(part) * m_tilesDown + band]) {
            if (std::all_of(bench.open.begin() + ball.firstColumn / Tile,
                            bench.open.begin() + ball.lastColumn / Tile + 1,
                            [](int open) { return open == 0; }))
                continue;
            lay(ball, m_pictures[ball.picture], std::max(firstRow, ball.firstRow),
                std::min(lastRow, ball.lastRow), bench);
        }
    }
    // Packed while the band's light is still in the processor's cache, row by row across the
    // band, so the court and the layer are read and written in the order they lie in memory.
    const unsigned bottom = std::min(m_size.y, (band + 1) * Tile);
    for (unsigned y = band * Tile; y < bottom; ++y)
        for (unsigned tile = band * m_tilesAcross; tile < (band + 1) * m_tilesAcross; ++tile) {
            if (m_touched[tile] != Untouched)
                pack(tile, y, bench);
            else if (onTheCourt(tile))
                packCourt(tile, y);
        }
    for (unsigned tileX = 0; tileX < m_tilesAcross; ++tileX) {
        char& tile = m_touched[band * m_tilesAcross + tileX];
        if (tile != Untouched && bench.open[tileX] == 0)
            tile = Hidden;
    }
}

void Ballschicht::prepare(sf::Vector2u size) const {
    if (size != m_size) {
        m_size = size;
        m_tilesAcross = (size.x + Tile - 1) / Tile;
        m_tilesDown = (size.y + Tile - 1) / Tile;
        m_stride = (size.x + 3) / 4 * 4 + 4;
        m_wordsPerRow = (size.x + 63) / 64;
        m_covered.assign(static_cast<std::size_t>(m_wordsPerRow) * size.y, 0);
        m_bands.resize(static_cast<std::size_t>(Parts) * m_tilesDown);
        m_touched.assign(static_cast<std::size_t>(m_tilesAcross) * m_tilesDown, 0);
        m_underThings.assign(static_cast<std::size_t>(m_tilesAcross) * m_tilesDown, 0);
        m_laid.assign(m_tilesDown, 0);
        m_allPixels.assign(static_cast<std::size_t>(size.x) * size.y * 4, 0);
        if (m_layer.create(size.x, size.y))
            m_layer.setSmooth(false);
    }
    std::fill(m_covered.begin(), m_covered.end(), 0);
}

int Ballschicht::known(const sf::Texture& texture) const {
    for (std::size_t known = 0; known < m_pictures.size(); ++known)
        if (m_pictures[known].texture == &texture && m_pictures[known].id == texture.getNativeHandle() &&
            m_pictures[known].width == texture.getSize().x && m_pictures[known].height == texture.getSize().y)
            return static_cast<int>(known);
    return -1;
}

void Ballschicht::meet(const sf::Texture& texture) const {
    if (known(texture) >= 0)
        return;
    Picture picture;
    picture.texture = &texture;
    picture.id = texture.getNativeHandle();
    const sf::Image pixels = texture.copyToImage();
    picture.width = pixels.getSize().x;
    picture.height = pixels.getSize().y;
    // Framed by a copy of its edge texels, so sampling between four texels needs no clamping:
    // beyond the edge the renderer takes the edge.
    const std::size_t framedWidth = picture.width + 2, framedHeight = picture.height + 2;
    picture.texels.resize(framedWidth * framedHeight);
    const sf::Uint8* from = pixels.getPixelsPtr();
    for (std::size_t y = 0; y < framedHeight; ++y)
        for (std::size_t x = 0; x < framedWidth; ++x) {
            const std::size_t inX = std::clamp<std::size_t>(x, 1, picture.width) - 1;
            const std::size_t inY = std::clamp<std::size_t>(y, 1, picture.height) - 1;
            const sf::Uint8* texel = from + (inY * picture.width + inX) * 4;
            picture.texels[y * framedWidth + x] =
                Quad{static_cast<float>(texel[0]), static_cast<float>(texel[1]), static_cast<float>(texel[2]),
                     static_cast<float>(texel[3])} /
                255.f;
        }
    // A point sampled between four texels (or on one) lies less than the diagonal of a texel
    // from each of them, and shows nothing unless one of them does.
    const float centreX = static_cast<float>(picture.width) / 2.f,
                centreY = static_cast<float>(picture.height) / 2.f;
    for (unsigned y = 0; y < picture.height; ++y)
        for (unsigned x = 0; x < picture.width; ++x)
            if (from[(y * picture.width + x) * 4 + 3] > 0)
                picture.reach = std::max(picture.reach, std::hypot(static_cast<float>(x) + 0.5f - centreX,
                                                                   static_cast<float>(y) + 0.5f - centreY));
    if (picture.reach >= 0.f)
        picture.reach += std::sqrt(2.f) + 1e-3f;
    // A texture freed and another made at its address takes the old one's entry; the list
    // stays short, as the balls share one picture.
    for (Picture& old : m_pictures)
        if (old.texture == &texture) {
            old = std::move(picture);
            return;
        }
    m_pictures.push_back(std::move(picture));
}

void Ballschicht::touch(unsigned tileX, unsigned tileY, Bench& bench) const {
    const std::size_t tile = static_cast<std::size_t>(tileY) * m_tilesAcross + tileX;
    if (m_touched[tile] != Untouched)
        return;
    m_touched[tile] = Touched;
    const unsigned right = std::min(m_size.x, (tileX + 1) * Tile);
    const unsigned bottom = std::min(m_size.y, (tileY + 1) * Tile);
    for (unsigned y = tileY * Tile; y < bottom; ++y) {
        float* row = bench.light.data() + m_stride * 4 * (y % Tile);
        const std::size_t width = right - tileX * Tile;
        for (std::size_t run = 0; run < 3; ++run)
            std::memset(row + run * m_stride + tileX * Tile, 0, width * sizeof(float));
        float* through = row + 3 * m_stride + tileX * Tile;
        for (std::size_t x = 0; x < width; x += 4) // the run is long enough for a last four
            storeFour(through + x, Four{1.f, 1.f, 1.f, 1.f});
    }
}

void Ballschicht::place(const Ball& ball, const sf::Transform& toPixels,
                        std::vector<Placement>* bands) const {
    const sf::Texture* texture = ball.getTexture();
    if (texture == nullptr || texture->getSize().x == 0 || texture->getSize().y == 0)
        return;
    const sf::IntRect rect = ball.getTextureRect();
    Placement placed;
    placed.width = static_cast<float>(std::abs(rect.width));
    placed.height = static_cast<float>(std::abs(rect.height));
    if (placed.width == 0.f || placed.height == 0.f)
        return;
    // From the ball's own corner to the target's pixels, and back.
    const sf::Transform place = toPixels * ball.getTransform();
    const float* m = place.getMatrix();
    const float a = m[0], b = m[4], c = m[12], d = m[1], e = m[5], f = m[13];
    const float det = a * e - b * d;
    if (std::fabs(det) < 1e-6f)
        return;
    placed.ia = e / det, placed.ib = -b / det, placed.id = -d / det, placed.ie = a / det;
    placed.ic = -(placed.ia * c + placed.ib * f), placed.jf = -(placed.id * c + placed.ie * f);

    const float width = placed.width, height = placed.height;
    const float xs[4] = {c, a * width + c, b * height + c, a * width + b * height + c};
    const float ys[4] = {f, d * width + f, e * height + f, d * width + e * height + f};
    float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    float left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);

    // The picture's texel of a point of the ball: a part of the texture, perhaps mirrored.
    placed.uFrom = static_cast<float>(rect.left), placed.uStep = rect.width < 0 ? -1.f : 1.f;
    placed.vFrom = static_cast<float>(rect.top), placed.vStep = rect.height < 0 ? -1.f : 1.f;
    const int picture = known(*texture);
    if (picture < 0 || m_pictures[picture].reach < 0.f)
        return; // nothing of it shows
    placed.picture = static_cast<unsigned>(picture);
    // A round picture shows nothing beyond its circle, wherever its part lies in the texture,
    // as long as that part stays in the texture (beyond it the edge texels would be taken).
    const sf::Vector2u size = texture->getSize();
    placed.round = std::min(rect.left, rect.left + rect.width) >= 0 &&
                   std::min(rect.top, rect.top + rect.height) >= 0 &&
                   std::max(rect.left, rect.left + rect.width) <= static_cast<int>(size.x) &&
                   std::max(rect.top, rect.top + rect.height) <= static_cast<int>(size.y);
    if (placed.round) {
        // The texture's centre as a point of the ball, and so in pixels; the radius stretched
        // as far as the ball's transform stretches anything.
        const float ownX = (static_cast<float>(size.x) / 2.f - placed.uFrom) * placed.uStep;
        const float ownY = (static_cast<float>(size.y) / 2.f - placed.vFrom) * placed.vStep;
        placed.centreX = a * ownX + b * ownY + c;
        placed.centreY = d * ownX + e * ownY + f;
        const float sum = a * a + b * b + d * d + e * e;
        const float stretch = std::sqrt((sum + std::sqrt(std::max(0.f, sum * sum - 4.f * det * det))) / 2.f);
        const float reach = m_pictures[placed.picture].reach * stretch;
        placed.reach2 = reach * reach;
        top = std::max(top, placed.centreY - reach), bottom = std::min(bottom, placed.centreY + reach);
        left = std::max(left, placed.centreX - reach), right = std::min(right, placed.centreX + reach);
    }
    // The pixels whose centres lie in the ball's box.
    placed.firstRow = std::max(m_clipTop, static_cast<int>(std::ceil(top - 0.5f)));
    placed.lastRow = std::min(m_clipBottom, static_cast<int>(std::ceil(bottom - 0.5f)) - 1);
    placed.firstColumn = std::max(m_clipLeft, static_cast<int>(std::ceil(left - 0.5f)));
    placed.lastColumn = std::min(m_clipRight, static_cast<int>(std::ceil(right - 0.5f)) - 1);
    if (placed.firstRow > placed.lastRow || placed.firstColumn > placed.lastColumn)
        return;
    const sf::Color tint = ball.getColor();
    placed.tr = tint.r / 255.f;
    placed.tg = tint.g / 255.f;
    placed.tb = tint.b / 255.f;
    placed.ta = tint.a / 255.f;
    for (unsigned band = static_cast<unsigned>(placed.firstRow) / Tile;
         band <= static_cast<unsigned>(placed.lastRow) / Tile; ++band)
        bands[band].push_back(placed);
}

void Ballschicht::lay(const Placement& ball, const Picture& picture, int firstRow, int lastRow,
                      Bench& bench) const {
    const unsigned tileY = static_cast<unsigned>(firstRow) / Tile;
    for (unsigned tx = static_cast<unsigned>(ball.firstColumn) / Tile;
         tx <= static_cast<unsigned>(ball.lastColumn) / Tile; ++tx)
        touch(tx, tileY, bench);

    const float ia = ball.ia, ib = ball.ib, ic = ball.ic, id = ball.id, ie = ball.ie, jf = ball.jf;
    const int firstColumn = ball.firstColumn, lastColumn = ball.lastColumn;
    const bool smooth = picture.texture->isSmooth();
    for (int y = firstRow; y <= lastRow; ++y) {
        const std::uint64_t* covered = m_covered.data() + static_cast<std::size_t>(y) * m_wordsPerRow;
        // Deep in a crowded field most balls lie under others all over: their rows are
        // passed over at a glance, before working out where the picture crosses them.
        if (allSet(covered, firstColumn, lastColumn))
            continue;
        const float cy = static_cast<float>(y) + 0.5f;
        // The stretch of the row whose centres lie on the ball's picture.
        float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
        within(ib * cy + ic, ia, ball.width, lo, hi);
        within(ie * cy + jf, id, ball.height, lo, hi);
        if (ball.round) {
            const float dy = cy - ball.centreY, across = ball.reach2 - dy * dy;
            if (!(across > 0.f))
                continue;
            const float half = std::sqrt(across);
            lo = std::max(lo, ball.centreX - half), hi = std::min(hi, ball.centreX + half);
        }
        if (!(lo < hi))
            continue;
        const int first = std::max(firstColumn, static_cast<int>(std::ceil(lo - 0.5f)));
        const int last = std::min(lastColumn, static_cast<int>(std::ceil(hi - 0.5f)) - 1);
        if (first > last)
            continue;
        if (smooth)
            layRow<true>(ball, picture, y, first, last, bench);
        else
            layRow<false>(ball, picture, y, first, last, bench);
    }
}

template <bool Smooth>
void Ballschicht::layRow(const Placement& ball, const Picture& picture, int y, int first, int last,
                         Bench& bench) const {
    const Quad* texels = picture.texels.data();
    const float framedWidth = static_cast<float>(picture.width + 2);
    const float texWidth = static_cast<float>(picture.width), texHeight = static_cast<float>(picture.height);
    const float cy = static_cast<float>(y) + 0.5f;
    // Where the row's pixel centres lie on the ball: these at x = 0, then a step a pixel.
    const float lx0 = ball.ib * cy + ball.ic, ly0 = ball.ie * cy + ball.jf;
    std::uint64_t* covered = m_covered.data() + static_cast<std::size_t>(y) * m_wordsPerRow;
    float* const red = bench.light.data() + m_stride * 4 * (static_cast<unsigned>(y) % Tile);
    float* const green = red + m_stride;
    float* const blue = green + m_stride;
    float* const through = blue + m_stride;

    // Tile by tile: a tile's pixels lie in one word of the row's bits, and its count of pixels
    // still open is kept.
    for (int from = first; from <= last;) {
        const int to = std::min(last, (from / static_cast<int>(Tile) + 1) * static_cast<int>(Tile) - 1);
        std::uint64_t& word = covered[from / 64];
        const std::uint64_t stretch = (~std::uint64_t{0} >> (63 - (to - from))) << (from % 64);
        if ((word & stretch) == stretch) {
            from = to + 1;
            continue;
        }
        std::uint64_t nowCovered = 0;
        // Four pixels at a time from the next one still open, all worked out alike with no
        // branch: those covered already, or beyond the stretch, take no light. Pixels worked
        // out in vain cost less than a processor guessing wrong which ones to skip.
        const int wordStart = from / 64 * 64;
        for (std::uint64_t waiting = ~word & stretch; waiting != 0;) {
            const int bit = __builtin_ctzll(waiting);
            const int x = wordStart + bit;
            waiting = bit < 60 ? waiting & ~(std::uint64_t{0xF} << bit) : 0;
            const Four cx = static_cast<float>(x) + 0.5f + Lane;
            const Four u = ball.uFrom + (ball.ia * cx + lx0) * ball.uStep;
            const Four v = ball.vFrom + (ball.id * cx + ly0) * ball.vStep;
            Quad texel[4];
            if (Smooth) {
                // Between the four nearest texel centres, the edges clamped, as the renderer
                // does. Texel centres lie at half texels; the framed picture starts one texel
                // early, so beyond the picture both texels weighed are the same edge texel.
                const Four su = u + 0.5f, sv = v + 0.5f;
                const Four iu = truncated(between(su, 0.f, texWidth));
                const Four iv = truncated(between(sv, 0.f, texHeight));
                const Four wu = su - iu, wv = sv - iv;
                const Four w00 = (1.f - wu) * (1.f - wv), w10 = wu * (1.f - wv);
                const Four w01 = (1.f - wu) * wv, w11 = wu * wv;
                const FourMask at = __builtin_convertvector(iv * framedWidth + iu, FourMask);
                const std::ptrdiff_t below = static_cast<std::ptrdiff_t>(picture.width + 2);
                const auto sample = [&](int i) {
                    const Quad* row0 = texels + at[i];
                    const Quad* row1 = row0 + below;
                    return row0[0] * w00[i] + row0[1] * w10[i] + row1[0] * w01[i] + row1[1] * w11[i];
                };
                // Written out lane by lane, so the weights stay where they are worked out.
                texel[0] = sample(0);
                texel[1] = sample(1);
                texel[2] = sample(2);
                texel[3] = sample(3);
            } else {
                // The texel under the pixel's centre; the framed picture starts one texel early.
                const Four tu = truncated(between(u, 0.f, texWidth - 1.f));
                const Four tv = truncated(between(v, 0.f, texHeight - 1.f));
                const FourMask at = __builtin_convertvector((tv + 1.f) * framedWidth + tu + 1.f, FourMask);
                for (int i = 0; i < 4; ++i)
                    texel[i] = texels[at[i]];
            }
            // From four texels to a run of each of their values.
            const Four rg01 = __builtin_shuffle(texel[0], texel[1], FourMask{0, 4, 1, 5});
            const Four rg23 = __builtin_shuffle(texel[2], texel[3], FourMask{0, 4, 1, 5});
            const Four ba01 = __builtin_shuffle(texel[0], texel[1], FourMask{2, 6, 3, 7});
            const Four ba23 = __builtin_shuffle(texel[2], texel[3], FourMask{2, 6, 3, 7});
            const Four r = __builtin_shuffle(rg01, rg23, FourMask{0, 1, 4, 5});
            const Four g = __builtin_shuffle(rg01, rg23, FourMask{2, 3, 6, 7});
            const Four b = __builtin_shuffle(ba01, ba23, FourMask{0, 1, 4, 5});
            const Four a = __builtin_shuffle(ba01, ba23, FourMask{2, 3, 6, 7});

            // Its light goes in as far as it is seen through those above; it hides as much.
            const Four open = loadFour(through + x);
            const FourMask takes = (open >= Covered) & (LaneNumber <= to - x);
            const Four lit = takes ? open * a * ball.ta : Four{};
            storeFour(red + x, loadFour(red + x) + lit * r * ball.tr);
            storeFour(green + x, loadFour(green + x) + lit * g * ball.tg);
            storeFour(blue + x, loadFour(blue + x) + lit * b * ball.tb);
            const Four left = open - lit;
            storeFour(through + x, left);
            nowCovered |= static_cast<std::uint64_t>(bitsOf(takes & (left < Covered))) << (x % 64);
        }
        word |= nowCovered;
        bench.open[static_cast<unsigned>(from) / Tile] -= count(nowCovered);
        from = to + 1;
    }
}

void Ballschicht::pack(unsigned tile, unsigned y, const Bench& bench) const {
    // Premultiplied: laid with (one, one minus alpha), a pixel no ball touched leaves the scene
    // as it was, and one a ball covers shows that ball alone. On the court, the court shows
    // through as much as the balls leave open, and the pixel is opaque.
    const bool onCourt = onTheCourt(tile);
    const unsigned tileX = tile % m_tilesAcross;
    const unsigned right = std::min(m_size.x, (tileX + 1) * Tile);
    const float* red = bench.light.data() + m_stride * 4 * (y % Tile);
    const float *green = red + m_stride, *blue = green + m_stride, *through = blue + m_stride;
    unsigned x = tileX * Tile;
    const std::size_t at = (static_cast<std::size_t>(y) * m_size.x + x) * 4;
    std::uint8_t* out = m_allPixels.data() + at;
    const std::uint8_t* court = onCourt ? m_court.pixels() + at : nullptr;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Four pixels at a time, each as one word: r in its lowest byte.
    const auto levels = [](Four v) {
        return __builtin_convertvector(between(v, 0.f, 1.f) * 255.f + 0.5f, FourMask);
    };
    if (onCourt) {
        const auto value = [](FourMask words, int shift) {
            return __builtin_convertvector(words >> shift & 0xFF, Four) / 255.f;
        };
        constexpr FourMask Opaque = FourMask{} + static_cast<std::int32_t>(0xFF000000u);
        for (; x + 4 <= right; x += 4, out += 16, court += 16) {
            FourMask below;
            std::memcpy(&below, court, sizeof below);
            const Four open = loadFour(through + x);
            const FourMask pixels = levels(loadFour(red + x) + open * value(below, 0)) |
                                    levels(loadFour(green + x) + open * value(below, 8)) << 8 |
                                    levels(loadFour(blue + x) + open * value(below, 16)) << 16 | Opaque;
            std::memcpy(out, &pixels, sizeof pixels);
        }
    }
    for (; !onCourt && x + 4 <= right; x += 4, out += 16) {
        const FourMask pixels = levels(loadFour(red + x)) | levels(loadFour(green + x)) << 8 |
                                levels(loadFour(blue + x)) << 16 |
                                levels(1.f - loadFour(through + x)) << 24;
        std::memcpy(out, &pixels, sizeof pixels);
    }
#endif
    for (; x < right; ++x, out += 4) {
        if (onCourt) {
            out[0] = level(red[x] + through[x] * static_cast<float>(court[0]) / 255.f);
            out[1] = level(green[x] + through[x] * static_cast<float>(court[1]) / 255.f);
            out[2] = level(blue[x] + through[x] * static_cast<float>(court[2]) / 255.f);
            out[3] = 255;
            court += 4;
        } else {
            out[0] = level(red[x]);
            out[1] = level(green[x]);
            out[2] = level(blue[x]);
            out[3] = level(1.f - through[x]);
        }
    }
}

void Ballschicht::packCourt(unsigned tile, unsigned y) const {
    const unsigned x = tile % m_tilesAcross * Tile, width = std::min(m_size.x, x + Tile) - x;
    const std::size_t at = (static_cast<std::size_t>(y) * m_size.x + x) * 4;
    std::memcpy(m_allPixels.data() + at, m_court.pixels() + at, width * 4);
}

void Ballschicht::startSending(sf::RenderTarget& target, std::initializer_list<OnCourt> onCourt) const {
    // Under other things on the court the renderer paints the court, and those things over
    // it, before any of the layer. The layer's tiles there are laid over them, blended; none of
    // the layer's other tiles meets them.
    if (m_courtLaid) {
        m_courtCorners.clear();
        for (unsigned tile = 0; tile < m_underThings.size(); ++tile)
            if (!onTheCourt(tile))
                addTile(tile, m_courtCorners);
        const sf::View scene = target.getView();
        target.setView(pixelView(m_size));
        sf::RenderStates states(sf::BlendNone);
        states.texture = &m_court.texture();
        states.shader = asItIs();
        if (!m_courtCorners.empty())
            target.draw(m_courtCorners.data(), m_courtCorners.size(), sf::Triangles, states);
        target.setView(scene);
    }
    for (const OnCourt& thing : onCourt)
        target.draw(*thing.thing);
    target.setView(pixelView(m_size));
}

const sf::Shader* Ballschicht::asItIs() const {
    if (m_asItIsMade == Made::NotYet) {
        m_asItIsMade = sf::Shader::isAvailable() && m_asItIs.loadFromMemory(AsItIs, sf::Shader::Fragment)
                           ? Made::Yes
                           : Made::No;
        if (m_asItIsMade == Made::Yes)
            m_asItIs.setUniform("layer", sf::Shader::CurrentTexture);
    }
    return m_asItIsMade == Made::Yes ? &m_asItIs : nullptr;
}

void Ballschicht::addTile(unsigned tile, std::vector<sf::Vertex>& corners) const {
    // Within the viewport: beyond it the layer is clear.
    const unsigned tileX = tile % m_tilesAcross, tileY = tile / m_tilesAcross;
    const int x = static_cast<int>(tileX * Tile), y = static_cast<int>(tileY * Tile);
    const float l = static_cast<float>(std::max(m_clipLeft, x));
    const float t = static_cast<float>(std::max(m_clipTop, y));
    const float r = static_cast<float>(
        std::min(m_clipRight + 1, std::min(x + static_cast<int>(Tile), static_cast<int>(m_size.x))));
    const float b = static_cast<float>(
        std::min(m_clipBottom + 1, std::min(y + static_cast<int>(Tile), static_cast<int>(m_size.y))));
    if (!(l < r && t < b))
        return;
    // Tiles side by side in a row are one rectangle: on the court, that is most of each row.
    const std::size_t n = corners.size();
    if (n >= 6 && corners[n - 6].position.y == t && corners[n - 1].position.y == b &&
        corners[n - 1].position.x == l) {
        for (const std::size_t right : {n - 4, n - 3, n - 1})
            corners[right].position.x = corners[right].texCoords.x = r;
    } else {
        corners.insert(corners.end(),
                       {sf::Vertex({l, t}, {l, t}), sf::Vertex({l, b}, {l, b}), sf::Vertex({r, t}, {r, t}),
                        sf::Vertex({r, t}, {r, t}), sf::Vertex({l, b}, {l, b}), sf::Vertex({r, b}, {r, b})});
    }
}

void Ballschicht::sendBands(sf::RenderTarget& target, unsigned first, unsigned last) const {
    m_corners.clear();
    m_coveredCorners.clear();
    for (unsigned tile = first * m_tilesAcross; tile < last * m_tilesAcross; ++tile) {
        const char balls = m_touched[tile];
        m_touched[tile] = Untouched;
        // On the court the layer is the whole picture, and replaces the scene; so it does where
        // nothing below shows through. Elsewhere what the balls touched is blended.
        if (onTheCourt(tile) || balls == Hidden)
            addTile(tile, m_coveredCorners);
        else if (balls == Touched)
            addTile(tile, m_corners);
    }
    if (m_corners.empty() && m_coveredCorners.empty())
        return;
    // Whole rows; where no ball touched a tile off the court, it is not laid.
    const unsigned top = first * Tile, bottom = std::min(m_size.y, last * Tile);
    m_layer.update(m_allPixels.data() + static_cast<std::size_t>(top) * m_size.x * 4, m_size.x, bottom - top,
                   0, top);
    // Without blending the renderer need not read the scene back. Blended, the layer is laid
    // premultiplied, with (one, one minus alpha).
    sf::RenderStates states(sf::BlendNone);
    states.texture = &m_layer;
    states.shader = asItIs();
    if (!m_coveredCorners.empty())
        target.draw(m_coveredCorners.data(), m_coveredCorners.size(), sf::Triangles, states);
    states.blendMode = sf::BlendMode(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);
    if (!m_corners.empty())
        target.draw(m_corners.data(), m_corners.size(), sf::Triangles, states);
    // Painted now, while the helpers lay the bands below; a renderer of its own threads starts on it.
    glFlush();
}
