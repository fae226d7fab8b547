#include "Schrift.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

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
    int stift = 0;
    int links = INT_MAX, oben = INT_MAX, rechts = INT_MIN, unten = INT_MIN;
    FT_UInt vorher = 0;
    for (char32_t z : zeichen(text)) {
        const FT_UInt index = FT_Get_Char_Index(m_face, z);
        if (vorher && index && FT_HAS_KERNING(m_face)) {
            FT_Vector k;
            FT_Get_Kerning(m_face, vorher, index, FT_KERNING_DEFAULT, &k);
            stift += static_cast<int>(k.x >> 6);
        }
        if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER) != 0)
            continue;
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
        if (gl.breite > 0 && gl.hoehe > 0) {
            links = std::min(links, gl.x);
            oben = std::min(oben, gl.y);
            rechts = std::max(rechts, gl.x + gl.breite);
            unten = std::max(unten, gl.y + gl.hoehe);
        }
        stift += static_cast<int>(g->advance.x >> 6);
        glyphen.push_back(std::move(gl));
        vorher = index;
    }
    if (links > rechts)
        return Leinwand(1, 1);

    Leinwand bild(static_cast<unsigned>(rechts - links), static_cast<unsigned>(unten - oben));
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
