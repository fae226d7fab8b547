#include "Schrift.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <iostream>
#include <vector>

namespace {

// UTF-8 to code points; broken sequences are skipped.
std::vector<char32_t> zeichen(const std::string& text) {
    std::vector<char32_t> ergebnis;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int folge = 0;
        char32_t z = 0;
        if (c < 0x80) {
            z = c;
        } else if ((c & 0xE0) == 0xC0) {
            z = c & 0x1F;
            folge = 1;
        } else if ((c & 0xF0) == 0xE0) {
            z = c & 0x0F;
            folge = 2;
        } else if ((c & 0xF8) == 0xF0) {
            z = c & 0x07;
            folge = 3;
        } else {
            ++i;
            continue;
        }
        ++i;
        for (int k = 0; k < folge && i < text.size(); ++k, ++i)
            z = (z << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        ergebnis.push_back(z);
    }
    return ergebnis;
}

// The box around the glyph bitmaps laid so far, relative to the pen's start on the baseline.
struct Kasten {
    int links = INT_MAX, oben = INT_MAX, rechts = INT_MIN, unten = INT_MIN;

    void dazu(int x, int y, int breite, int hoehe) {
        if (breite <= 0 || hoehe <= 0)
            return;
        links = std::min(links, x);
        oben = std::min(oben, y);
        rechts = std::max(rechts, x + breite);
        unten = std::max(unten, y + hoehe);
    }
    bool leer() const { return links > rechts; }
};

} // namespace

Schrift::Schrift(const std::string& datei) {
    if (FT_Init_FreeType(&m_bibliothek) != 0) {
        m_bibliothek = nullptr;
        return;
    }
    if (FT_New_Face(m_bibliothek, datei.c_str(), 0, &m_face) != 0) {
        std::cerr << "Schrift nicht lesbar: " << datei << '\n';
        m_face = nullptr;
    }
}

Schrift::~Schrift() {
    if (m_face)
        FT_Done_Face(m_face);
    if (m_bibliothek)
        FT_Done_FreeType(m_bibliothek);
}

void Schrift::setzen(const std::string& text, const std::function<bool(unsigned, int)>& laden) const {
    int stift = 0;
    FT_UInt vorher = 0;
    for (char32_t z : zeichen(text)) {
        const FT_UInt index = FT_Get_Char_Index(m_face, z);
        if (vorher && index && FT_HAS_KERNING(m_face)) {
            FT_Vector k;
            FT_Get_Kerning(m_face, vorher, index, FT_KERNING_DEFAULT, &k);
            stift += static_cast<int>(k.x >> 6);
        }
        if (!laden(index, stift))
            continue;
        stift += static_cast<int>(m_face->glyph->advance.x >> 6);
        vorher = index;
    }
}

Leinwand Schrift::zeile(const std::string& text, unsigned pixelgroesse, const Farbe& farbe) const {
    if (!m_face)
        return Leinwand(1, 1);
    FT_Set_Pixel_Sizes(m_face, 0, pixelgroesse);

    // First pass: where every glyph bitmap lands relative to the pen on the baseline.
    struct Glyphe {
        std::vector<unsigned char> deckung;
        int breite, hoehe, x, y;
    };
    std::vector<Glyphe> glyphen;
    Kasten kasten;
    setzen(text, [&](unsigned index, int stift) {
        if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER) != 0)
            return false;
        const FT_GlyphSlot g = m_face->glyph;
        Glyphe gl{{},
                  static_cast<int>(g->bitmap.width),
                  static_cast<int>(g->bitmap.rows),
                  stift + g->bitmap_left,
                  -g->bitmap_top};
        gl.deckung.resize(static_cast<std::size_t>(gl.breite) * gl.hoehe);
        for (int j = 0; j < gl.hoehe; ++j)
            for (int i = 0; i < gl.breite; ++i)
                gl.deckung[static_cast<std::size_t>(j) * gl.breite + i] =
                    g->bitmap.buffer[j * g->bitmap.pitch + i];
        kasten.dazu(gl.x, gl.y, gl.breite, gl.hoehe);
        glyphen.push_back(std::move(gl));
        return true;
    });
    if (kasten.leer())
        return Leinwand(1, 1);
    const int links = kasten.links;
    const int oben = kasten.oben;

    Leinwand bild(static_cast<unsigned>(kasten.rechts - links), static_cast<unsigned>(kasten.unten - oben));
    for (const Glyphe& gl : glyphen) {
        for (int j = 0; j < gl.hoehe; ++j) {
            for (int i = 0; i < gl.breite; ++i) {
                const float d = gl.deckung[static_cast<std::size_t>(j) * gl.breite + i] / 255.f;
                if (d <= 0.f)
                    continue;
                // Glyphs may overlap a little after kerning; blending keeps both.
                bild.tupfen(static_cast<unsigned>(gl.x + i - links), static_cast<unsigned>(gl.y + j - oben),
                            farbe, d);
            }
        }
    }
    return bild;
}

namespace {

// Collects a glyph's outline, its curves cut into straight pieces, moved by the pen and turned
// from FreeType's upward y into the picture's downward one.
struct Sammler {
    std::vector<std::vector<Punkt>>* linien;
    float stift;
    Punkt letzter;

    Punkt punkt(const FT_Vector* v) const { return Punkt{stift + v->x / 64.f, -v->y / 64.f}; }
    void hin(Punkt p) {
        linien->back().push_back(p);
        letzter = p;
    }
};

constexpr int kKurvenStuecke = 8;

int beginnen(const FT_Vector* nach, void* s) {
    auto& sammler = *static_cast<Sammler*>(s);
    sammler.linien->emplace_back();
    sammler.hin(sammler.punkt(nach));
    return 0;
}

int gerade(const FT_Vector* nach, void* s) {
    auto& sammler = *static_cast<Sammler*>(s);
    sammler.hin(sammler.punkt(nach));
    return 0;
}

int quadratisch(const FT_Vector* stuetze, const FT_Vector* nach, void* s) {
    auto& sammler = *static_cast<Sammler*>(s);
    const Punkt a = sammler.letzter;
    const Punkt b = sammler.punkt(stuetze);
    const Punkt c = sammler.punkt(nach);
    for (int i = 1; i <= kKurvenStuecke; ++i) {
        const float t = static_cast<float>(i) / kKurvenStuecke;
        const float u = 1.f - t;
        sammler.hin(Punkt{u * u * a.x + 2.f * u * t * b.x + t * t * c.x,
                          u * u * a.y + 2.f * u * t * b.y + t * t * c.y});
    }
    return 0;
}

int kubisch(const FT_Vector* s1, const FT_Vector* s2, const FT_Vector* nach, void* s) {
    auto& sammler = *static_cast<Sammler*>(s);
    const Punkt a = sammler.letzter;
    const Punkt b = sammler.punkt(s1);
    const Punkt c = sammler.punkt(s2);
    const Punkt d = sammler.punkt(nach);
    for (int i = 1; i <= kKurvenStuecke; ++i) {
        const float t = static_cast<float>(i) / kKurvenStuecke;
        const float u = 1.f - t;
        const float w[4] = {u * u * u, 3.f * u * u * t, 3.f * u * t * t, t * t * t};
        sammler.hin(Punkt{w[0] * a.x + w[1] * b.x + w[2] * c.x + w[3] * d.x,
                          w[0] * a.y + w[1] * b.y + w[2] * c.y + w[3] * d.y});
    }
    return 0;
}

} // namespace

Schrift::Umrisse Schrift::umrisse(const std::string& text, unsigned pixelgroesse) const {
    Umrisse ergebnis;
    if (!m_face)
        return ergebnis;
    FT_Set_Pixel_Sizes(m_face, 0, pixelgroesse);
    // The picture's box from the rendered glyphs, as zeile finds it; the outlines from the same
    // (hinted) glyphs.
    Kasten kasten;
    const FT_Outline_Funcs wege{beginnen, gerade, quadratisch, kubisch, 0, 0};
    setzen(text, [&](unsigned index, int stift) {
        if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER) != 0)
            return false;
        const FT_GlyphSlot g = m_face->glyph;
        kasten.dazu(stift + g->bitmap_left, -g->bitmap_top, static_cast<int>(g->bitmap.width),
                    static_cast<int>(g->bitmap.rows));
        if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT) != 0 || g->format != FT_GLYPH_FORMAT_OUTLINE)
            return true;
        Sammler sammler{&ergebnis.linien, static_cast<float>(stift), Punkt{}};
        FT_Outline_Decompose(&g->outline, &wege, &sammler);
        return true;
    });
    if (kasten.leer())
        return Umrisse{};
    for (auto& linie : ergebnis.linien)
        for (Punkt& p : linie)
            p = Punkt{p.x - kasten.links, p.y - kasten.oben};
    ergebnis.breite = static_cast<unsigned>(kasten.rechts - kasten.links);
    ergebnis.hoehe = static_cast<unsigned>(kasten.unten - kasten.oben);
    return ergebnis;
}
