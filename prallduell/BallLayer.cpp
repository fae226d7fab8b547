#include "BallLayer.hpp"

#include "PassThroughShader.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace prallduell {

namespace {
constexpr unsigned TileSize = 32; // pixels a side: the rows of a band, and what is laid over the scene
// Less of what lies below than this shows through a pixel: below a level of 255.
constexpr float CoveredBelow = 1.f / 1024.f;

// The pixels of the target a view shows its world in: the view's transform to the unit square,
// then to the viewport's pixels, with y downward.
sf::Transform pixelsOf(const sf::RenderTarget& target) {
    const sf::View& view = target.getView();
    const sf::IntRect port = target.getViewport(view);
    const float halfWidth = static_cast<float>(port.width) / 2.f;
    const float halfHeight = static_cast<float>(port.height) / 2.f;
    const sf::Transform toPort(halfWidth, 0.f, static_cast<float>(port.left) + halfWidth, 0.f, -halfHeight,
                               static_cast<float>(port.top) + halfHeight, 0.f, 0.f, 1.f);
    return toPort * view.getTransform();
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

// Whether every pixel from first to last of a row of coverage bits is covered.
bool allCovered(const std::uint64_t* row, int first, int last) {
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

std::uint8_t level(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
} // namespace

void BallLayer::render(sf::RenderTarget& target, const std::vector<Ball>& balls, const sf::Sprite& court,
                       std::initializer_list<OnCourt> onCourt) {
    resize(target.getSize());
    m_courtTakenIn = m_court.see(target, court);
    // The renderer draws nothing outside the view's viewport (the bars beside a letterboxed
    // court); neither does the composite.
    const sf::IntRect port = target.getViewport(target.getView());
    m_clipLeft = std::max(0, port.left);
    m_clipTop = std::max(0, port.top);
    m_clipRight = std::min(static_cast<int>(m_size.x), port.left + port.width) - 1;
    m_clipBottom = std::min(static_cast<int>(m_size.y), port.top + port.height) - 1;

    const sf::Transform toPixels = pixelsOf(target);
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
        for (int tileY = top / static_cast<int>(TileSize); tileY <= bottom / static_cast<int>(TileSize);
             ++tileY)
            for (int tileX = left / static_cast<int>(TileSize); tileX <= right / static_cast<int>(TileSize);
                 ++tileX)
                m_underThings[static_cast<std::size_t>(tileY) * m_tilesAcross +
                              static_cast<std::size_t>(tileX)] = 1;
    }

    // The balls share a picture or two: each is read back from the renderer once.
    const sf::Texture* last = nullptr;
    for (const Ball& ball : balls)
        if (ball.getTexture() != last) {
            last = ball.getTexture();
            if (last != nullptr && last->getSize().x > 0 && last->getSize().y > 0)
                readBack(*last);
        }
    // The topmost ball is the last in the line.
    for (std::vector<Placement>& band : m_bands)
        band.clear();
    for (auto ball = balls.rbegin(); ball != balls.rend(); ++ball)
        place(*ball, toPixels);
    std::fill(m_tiles.begin(), m_tiles.end(), Untouched);
    for (unsigned band = 0; band < m_tilesDown; ++band)
        compositeBand(band);
    uploadAndDraw(target, court, onCourt);
}

void BallLayer::resize(sf::Vector2u size) {
    if (size == m_size)
        return;
    m_size = size;
    m_tilesAcross = (size.x + TileSize - 1) / TileSize;
    m_tilesDown = (size.y + TileSize - 1) / TileSize;
    m_wordsPerRow = (size.x + 63) / 64;
    m_bands.resize(m_tilesDown);
    m_scratch.assign(static_cast<std::size_t>(size.x) * TileSize, Light{});
    m_covered.assign(static_cast<std::size_t>(m_wordsPerRow) * TileSize, 0);
    m_open.assign(m_tilesAcross, 0);
    m_tiles.assign(static_cast<std::size_t>(m_tilesAcross) * m_tilesDown, Untouched);
    m_underThings.assign(m_tiles.size(), 0);
    m_pixels.assign(static_cast<std::size_t>(size.x) * size.y * 4, 0);
    if (m_composite.create(size.x, size.y))
        m_composite.setSmooth(false);
}

int BallLayer::pictureOf(const sf::Texture& texture) const {
    for (std::size_t known = 0; known < m_pictures.size(); ++known)
        if (m_pictures[known].texture == &texture && m_pictures[known].id == texture.getNativeHandle() &&
            m_pictures[known].width == texture.getSize().x && m_pictures[known].height == texture.getSize().y)
            return static_cast<int>(known);
    return -1;
}

void BallLayer::readBack(const sf::Texture& texture) {
    if (pictureOf(texture) >= 0)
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
            for (int i = 0; i < 4; ++i)
                picture.texels[y * framedWidth + x].c[i] = texel[i] / 255.f;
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

void BallLayer::place(const Ball& ball, const sf::Transform& toPixels) {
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
    const int picture = pictureOf(*texture);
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
    placed.tint[0] = tint.r / 255.f;
    placed.tint[1] = tint.g / 255.f;
    placed.tint[2] = tint.b / 255.f;
    placed.tint[3] = 1.f;
    placed.alpha = tint.a / 255.f;
    for (unsigned band = static_cast<unsigned>(placed.firstRow) / TileSize;
         band <= static_cast<unsigned>(placed.lastRow) / TileSize; ++band)
        m_bands[band].push_back(placed);
}

void BallLayer::compositeBand(unsigned band) {
    const int firstRow = static_cast<int>(band * TileSize);
    const int lastRow = firstRow + static_cast<int>(TileSize) - 1;
    std::fill(m_covered.begin(), m_covered.end(), 0);
    const int rows = std::max(0, std::min(lastRow, m_clipBottom) - std::max(firstRow, m_clipTop) + 1);
    for (unsigned tileX = 0; tileX < m_tilesAcross; ++tileX) {
        const int left = std::max(m_clipLeft, static_cast<int>(tileX * TileSize));
        const int right = std::min(m_clipRight, static_cast<int>((tileX + 1) * TileSize) - 1);
        m_open[tileX] = rows * std::max(0, right - left + 1);
    }
    // Deep in a crowded field the tiles are covered all over long before their last ball:
    // a ball whose tiles are all covered lies wholly under those above.
    for (const Placement& ball : m_bands[band]) {
        if (std::all_of(m_open.begin() + ball.firstColumn / TileSize,
                        m_open.begin() + ball.lastColumn / TileSize + 1, [](int open) { return open == 0; }))
            continue;
        composite(ball, std::max(firstRow, ball.firstRow), std::min(lastRow, ball.lastRow));
    }
    // Resolved while the band's light is still in the processor's cache, row by row across the
    // band, so the court and the composite are read and written in the order they lie in memory.
    const unsigned bottom = std::min(m_size.y, (band + 1) * TileSize);
    for (unsigned y = band * TileSize; y < bottom; ++y)
        for (unsigned tile = band * m_tilesAcross; tile < (band + 1) * m_tilesAcross; ++tile)
            resolve(tile, y);
    for (unsigned tileX = 0; tileX < m_tilesAcross; ++tileX) {
        char& tile = m_tiles[band * m_tilesAcross + tileX];
        if (tile == Touched && m_open[tileX] == 0)
            tile = AllCovered;
    }
}

void BallLayer::clearTile(unsigned tileX, unsigned band) {
    char& tile = m_tiles[band * m_tilesAcross + tileX];
    if (tile != Untouched)
        return;
    tile = Touched;
    const unsigned left = tileX * TileSize, right = std::min(m_size.x, left + TileSize);
    for (unsigned row = 0; row < TileSize; ++row)
        std::fill(m_scratch.begin() + row * m_size.x + left, m_scratch.begin() + row * m_size.x + right,
                  Light{{0.f, 0.f, 0.f, 0.f}});
}

void BallLayer::composite(const Placement& ball, int firstRow, int lastRow) {
    const unsigned band = static_cast<unsigned>(firstRow) / TileSize;
    for (unsigned tileX = static_cast<unsigned>(ball.firstColumn) / TileSize;
         tileX <= static_cast<unsigned>(ball.lastColumn) / TileSize; ++tileX)
        clearTile(tileX, band);

    const Picture& picture = m_pictures[ball.picture];
    const bool smooth = picture.texture->isSmooth();
    for (int y = firstRow; y <= lastRow; ++y) {
        // Deep in a crowded field most balls lie under others all over: their rows are
        // passed over at a glance, before working out where the picture crosses them.
        if (allCovered(m_covered.data() + static_cast<std::size_t>(y) % TileSize * m_wordsPerRow,
                       ball.firstColumn, ball.lastColumn))
            continue;
        const float cy = static_cast<float>(y) + 0.5f;
        // The stretch of the row whose centres lie on the ball's picture.
        float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
        within(ball.ib * cy + ball.ic, ball.ia, ball.width, lo, hi);
        within(ball.ie * cy + ball.jf, ball.id, ball.height, lo, hi);
        if (ball.round) {
            const float dy = cy - ball.centreY, across = ball.reach2 - dy * dy;
            if (!(across > 0.f))
                continue;
            const float half = std::sqrt(across);
            lo = std::max(lo, ball.centreX - half), hi = std::min(hi, ball.centreX + half);
        }
        if (!(lo < hi))
            continue;
        const int first = std::max(ball.firstColumn, static_cast<int>(std::ceil(lo - 0.5f)));
        const int last = std::min(ball.lastColumn, static_cast<int>(std::ceil(hi - 0.5f)) - 1);
        if (first > last)
            continue;
        if (smooth)
            compositeRow<true>(ball, picture, y, first, last);
        else
            compositeRow<false>(ball, picture, y, first, last);
    }
}

template <bool Smooth>
void BallLayer::compositeRow(const Placement& ball, const Picture& picture, int y, int first, int last) {
    const Texel* texels = picture.texels.data();
    const int framedWidth = static_cast<int>(picture.width) + 2;
    const float texWidth = static_cast<float>(picture.width), texHeight = static_cast<float>(picture.height);
    const float cy = static_cast<float>(y) + 0.5f;
    // Where the row's pixel centres lie on the ball: these at x = 0, then a step a pixel.
    const float lx0 = ball.ib * cy + ball.ic, ly0 = ball.ie * cy + ball.jf;
    const std::size_t row = static_cast<std::size_t>(y) % TileSize;
    Light* light = m_scratch.data() + row * m_size.x;
    std::uint64_t* covered = m_covered.data() + row * m_wordsPerRow;
    // Each pixel's four values worked on alike, which the optimiser may do at once.
    for (int x = first; x <= last; ++x) {
        Light& pixel = light[x];
        const float open = 1.f - pixel.c[3];
        if (open < CoveredBelow)
            continue;
        const float cx = static_cast<float>(x) + 0.5f;
        const float u = ball.uFrom + (ball.ia * cx + lx0) * ball.uStep;
        const float v = ball.vFrom + (ball.id * cx + ly0) * ball.vStep;
        float texel[4];
        if (Smooth) {
            // Between the four nearest texel centres, the edges clamped, as the renderer does.
            // Texel centres lie at half texels; the framed picture starts one texel early, so
            // beyond the picture both texels weighed are the same edge texel.
            const float su = u + 0.5f, sv = v + 0.5f;
            const float iu = std::trunc(std::clamp(su, 0.f, texWidth));
            const float iv = std::trunc(std::clamp(sv, 0.f, texHeight));
            const float wu = su - iu, wv = sv - iv;
            const float w00 = (1.f - wu) * (1.f - wv), w10 = wu * (1.f - wv);
            const float w01 = (1.f - wu) * wv, w11 = wu * wv;
            const Texel* t0 = texels + static_cast<int>(iv) * framedWidth + static_cast<int>(iu);
            const Texel* t1 = t0 + framedWidth;
            for (int i = 0; i < 4; ++i)
                texel[i] = t0[0].c[i] * w00 + t0[1].c[i] * w10 + t1[0].c[i] * w01 + t1[1].c[i] * w11;
        } else {
            // The texel under the pixel's centre; the framed picture starts one texel early.
            const int tu = static_cast<int>(std::clamp(u, 0.f, texWidth - 1.f));
            const int tv = static_cast<int>(std::clamp(v, 0.f, texHeight - 1.f));
            std::copy(texels[(tv + 1) * framedWidth + tu + 1].c,
                      texels[(tv + 1) * framedWidth + tu + 1].c + 4, texel);
        }
        // Its light goes in as far as it is seen through those above, and covers as much.
        const float lit = open * texel[3] * ball.alpha;
        texel[3] = 1.f;
        for (int i = 0; i < 4; ++i)
            pixel.c[i] += lit * texel[i] * ball.tint[i];
        if (1.f - pixel.c[3] < CoveredBelow) {
            covered[x / 64] |= std::uint64_t{1} << (x % 64);
            --m_open[static_cast<unsigned>(x) / TileSize];
        }
    }
}

void BallLayer::resolve(unsigned tile, unsigned y) {
    const bool onCourt = courtTile(tile);
    if (m_tiles[tile] == Untouched && !onCourt)
        return; // not laid over the scene
    const unsigned left = tile % m_tilesAcross * TileSize, right = std::min(m_size.x, left + TileSize);
    const std::size_t at = (static_cast<std::size_t>(y) * m_size.x + left) * 4;
    std::uint8_t* out = m_pixels.data() + at;
    const std::uint8_t* court = onCourt ? m_court.pixels() + at : nullptr;
    if (m_tiles[tile] == Untouched) {
        std::memcpy(out, court, (right - left) * 4);
        return;
    }
    // Premultiplied: laid with (one, one minus alpha), a pixel no ball touched leaves the scene
    // as it was, and one a ball covers shows that ball alone. On the court, the court shows
    // through as much as the balls leave open, and the pixel is opaque.
    const Light* light = m_scratch.data() + static_cast<std::size_t>(y % TileSize) * m_size.x;
    for (unsigned x = left; x < right; ++x, out += 4) {
        const Light& pixel = light[x];
        if (onCourt) {
            const float open = 1.f - pixel.c[3];
            for (int i = 0; i < 3; ++i)
                out[i] = level(pixel.c[i] + open * static_cast<float>(court[i]) / 255.f);
            out[3] = 255;
            court += 4;
        } else {
            for (int i = 0; i < 4; ++i)
                out[i] = level(pixel.c[i]);
        }
    }
}

void BallLayer::addTile(unsigned tile, std::vector<sf::Vertex>& corners) const {
    // Within the viewport: beyond it the composite is clear.
    const int x = static_cast<int>(tile % m_tilesAcross * TileSize),
              y = static_cast<int>(tile / m_tilesAcross * TileSize);
    const float l = static_cast<float>(std::max(m_clipLeft, x));
    const float t = static_cast<float>(std::max(m_clipTop, y));
    const float r = static_cast<float>(std::min(m_clipRight + 1, x + static_cast<int>(TileSize)));
    const float b = static_cast<float>(std::min(m_clipBottom + 1, y + static_cast<int>(TileSize)));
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

void BallLayer::uploadAndDraw(sf::RenderTarget& target, const sf::Sprite& court,
                              std::initializer_list<OnCourt> onCourt) {
    m_underCorners.clear();
    m_opaqueCorners.clear();
    m_blendedCorners.clear();
    for (unsigned tile = 0; tile < m_tiles.size(); ++tile) {
        if (!courtTile(tile))
            addTile(tile, m_underCorners);
        // On the court the composite is the whole picture, and replaces the scene; so it does
        // where nothing below shows through. Elsewhere what the balls touched is blended.
        if (courtTile(tile) || m_tiles[tile] == AllCovered)
            addTile(tile, m_opaqueCorners);
        else if (m_tiles[tile] == Touched)
            addTile(tile, m_blendedCorners);
    }
    const sf::View scene = target.getView();
    const sf::View pixels = pixelView(m_size);
    sf::RenderStates states(sf::BlendNone);
    states.shader = kit::PassThroughShader::get();
    // Under the other things on the court the renderer paints the court and those things.
    if (!m_courtTakenIn) {
        target.draw(court, sf::RenderStates(sf::BlendNone));
    } else if (!m_underCorners.empty()) {
        target.setView(pixels);
        states.texture = &m_court.texture();
        target.draw(m_underCorners.data(), m_underCorners.size(), sf::Triangles, states);
        target.setView(scene);
    }
    for (const OnCourt& thing : onCourt)
        target.draw(*thing.thing);
    // Without blending the renderer need not read the scene back. Blended, the composite is
    // laid premultiplied, with (one, one minus alpha).
    m_composite.update(m_pixels.data());
    target.setView(pixels);
    states.texture = &m_composite;
    if (!m_opaqueCorners.empty())
        target.draw(m_opaqueCorners.data(), m_opaqueCorners.size(), sf::Triangles, states);
    states.blendMode = sf::BlendMode(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);
    if (!m_blendedCorners.empty())
        target.draw(m_blendedCorners.data(), m_blendedCorners.size(), sf::Triangles, states);
    target.setView(scene);
}

} // namespace prallduell
