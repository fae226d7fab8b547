#include "Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <iostream>
#include <vector>

namespace {

// UTF-8 to code points; broken sequences are skipped.
std::vector<char32_t> sign(const std::string& text) {
    std::vector<char32_t> result;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int sequence = 0;
        char32_t z = 0;
        if (c < 0x80) {
            z = c;
        } else if ((c & 0xE0) == 0xC0) {
            z = c & 0x1F;
            sequence = 1;
        } else if ((c & 0xF0) == 0xE0) {
            z = c & 0x0F;
            sequence = 2;
        } else if ((c & 0xF8) == 0xF0) {
            z = c & 0x07;
            sequence = 3;
        } else {
            ++i;
            continue;
        }
        ++i;
        for (int k = 0; k < sequence && i < text.size(); ++k, ++i)
            z = (z << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        result.push_back(z);
    }
    return result;
}

// The box around the glyph bitmaps laid so far, relative to the pen's start on the baseline.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

    void add(int x, int y, int width, int height) {
        if (width <= 0 || height <= 0)
            return;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + width);
        bottom = std::max(bottom, y + height);
    }
    bool empty() const { return left > right; }
};

} // namespace

Font::Font(const std::string& file) {
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        return;
    }
    if (FT_New_Face(m_library, file.c_str(), 0, &m_face) != 0) {
        std::cerr << "Cannot read the font " << file << '\n';
        m_face = nullptr;
    }
}

Font::~Font() {
    if (m_face)
        FT_Done_Face(m_face);
    if (m_library)
        FT_Done_FreeType(m_library);
}

void Font::layOut(const std::string& text, const std::function<bool(unsigned, int)>& load) const {
    int pen = 0;
    FT_UInt before = 0;
    for (char32_t z : sign(text)) {
        const FT_UInt index = FT_Get_Char_Index(m_face, z);
        if (before && index && FT_HAS_KERNING(m_face)) {
            FT_Vector k;
            FT_Get_Kerning(m_face, before, index, FT_KERNING_DEFAULT, &k);
            pen += static_cast<int>(k.x >> 6);
        }
        if (!load(index, pen))
            continue;
        pen += static_cast<int>(m_face->glyph->advance.x >> 6);
        before = index;
    }
}

Canvas Font::render(const std::string& text, unsigned pixelSize, const Colour& colour) const {
    if (!m_face)
        return Canvas(1, 1);
    FT_Set_Pixel_Sizes(m_face, 0, pixelSize);

    // First pass: where every glyph bitmap lands relative to the pen on the baseline.
    struct Glyph {
        std::vector<unsigned char> opacity;
        int width, height, x, y;
    };
    std::vector<Glyph> glyphs;
    Box box;
    layOut(text, [&](unsigned index, int pen) {
        if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER) != 0)
            return false;
        const FT_GlyphSlot g = m_face->glyph;
        Glyph gl{{},
                 static_cast<int>(g->bitmap.width),
                 static_cast<int>(g->bitmap.rows),
                 pen + g->bitmap_left,
                 -g->bitmap_top};
        gl.opacity.resize(static_cast<std::size_t>(gl.width) * gl.height);
        for (int j = 0; j < gl.height; ++j)
            for (int i = 0; i < gl.width; ++i)
                gl.opacity[static_cast<std::size_t>(j) * gl.width + i] =
                    g->bitmap.buffer[j * g->bitmap.pitch + i];
        box.add(gl.x, gl.y, gl.width, gl.height);
        glyphs.push_back(std::move(gl));
        return true;
    });
    if (box.empty())
        return Canvas(1, 1);
    const int left = box.left;
    const int top = box.top;

    Canvas picture(static_cast<unsigned>(box.right - left), static_cast<unsigned>(box.bottom - top));
    for (const Glyph& gl : glyphs) {
        for (int j = 0; j < gl.height; ++j) {
            for (int i = 0; i < gl.width; ++i) {
                const float d = gl.opacity[static_cast<std::size_t>(j) * gl.width + i] / 255.f;
                if (d <= 0.f)
                    continue;
                // Glyphs may overlap a little after kerning; blending keeps both.
                picture.dab(static_cast<unsigned>(gl.x + i - left), static_cast<unsigned>(gl.y + j - top),
                            colour, d);
            }
        }
    }
    return picture;
}

namespace {

// Collects a glyph's outline, its curves cut into straight pieces, moved by the pen and turned
// from FreeType's upward y into the picture's downward one.
struct Collector {
    std::vector<std::vector<Point>>* lines;
    float pen;
    Point last;

    Point point(const FT_Vector* v) const { return Point{pen + v->x / 64.f, -v->y / 64.f}; }
    void append(Point p) {
        lines->back().push_back(p);
        last = p;
    }
};

constexpr int kCurvePieces = 8;

int moveTo(const FT_Vector* to, void* s) {
    auto& collector = *static_cast<Collector*>(s);
    collector.lines->emplace_back();
    collector.append(collector.point(to));
    return 0;
}

int lineTo(const FT_Vector* to, void* s) {
    auto& collector = *static_cast<Collector*>(s);
    collector.append(collector.point(to));
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* s) {
    auto& collector = *static_cast<Collector*>(s);
    const Point a = collector.last;
    const Point b = collector.point(control);
    const Point c = collector.point(to);
    for (int i = 1; i <= kCurvePieces; ++i) {
        const float t = static_cast<float>(i) / kCurvePieces;
        const float u = 1.f - t;
        collector.append(Point{u * u * a.x + 2.f * u * t * b.x + t * t * c.x,
                               u * u * a.y + 2.f * u * t * b.y + t * t * c.y});
    }
    return 0;
}

int cubicTo(const FT_Vector* s1, const FT_Vector* s2, const FT_Vector* to, void* s) {
    auto& collector = *static_cast<Collector*>(s);
    const Point a = collector.last;
    const Point b = collector.point(s1);
    const Point c = collector.point(s2);
    const Point d = collector.point(to);
    for (int i = 1; i <= kCurvePieces; ++i) {
        const float t = static_cast<float>(i) / kCurvePieces;
        const float u = 1.f - t;
        const float w[4] = {u * u * u, 3.f * u * u * t, 3.f * u * t * t, t * t * t};
        collector.append(Point{w[0] * a.x + w[1] * b.x + w[2] * c.x + w[3] * d.x,
                               w[0] * a.y + w[1] * b.y + w[2] * c.y + w[3] * d.y});
    }
    return 0;
}

} // namespace

Font::Outlines Font::outlines(const std::string& text, unsigned pixelSize) const {
    Outlines result;
    if (!m_face)
        return result;
    FT_Set_Pixel_Sizes(m_face, 0, pixelSize);
    // The picture's box from the rendered glyphs, as render finds it; the outlines from the same
    // (hinted) glyphs.
    Box box;
    const FT_Outline_Funcs outlineFuncs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    layOut(text, [&](unsigned index, int pen) {
        if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER) != 0)
            return false;
        const FT_GlyphSlot g = m_face->glyph;
        box.add(pen + g->bitmap_left, -g->bitmap_top, static_cast<int>(g->bitmap.width),
                static_cast<int>(g->bitmap.rows));
        if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT) != 0 || g->format != FT_GLYPH_FORMAT_OUTLINE)
            return true;
        Collector collector{&result.lines, static_cast<float>(pen), Point{}};
        FT_Outline_Decompose(&g->outline, &outlineFuncs, &collector);
        return true;
    });
    if (box.empty())
        return Outlines{};
    for (auto& line : result.lines)
        for (Point& p : line)
            p = Point{p.x - box.left, p.y - box.top};
    result.width = static_cast<unsigned>(box.right - box.left);
    result.height = static_cast<unsigned>(box.bottom - box.top);
    return result;
}
