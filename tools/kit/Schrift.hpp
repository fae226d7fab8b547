#pragma once

#include "Farbe.hpp"
#include "Form.hpp"
#include "Leinwand.hpp"

#include <functional>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Letters drawn on the CPU from a TrueType file through FreeType: card indices, the
// lettering on the beer mat.
class Schrift {
public:
    explicit Schrift(const std::string& datei);
    ~Schrift();
    Schrift(const Schrift&) = delete;
    Schrift& operator=(const Schrift&) = delete;

    bool geladen() const { return m_face != nullptr; }

    // The text (UTF-8) in one colour on a transparent picture just big enough for it;
    // pixelgroesse is the height of the em square.
    Leinwand zeile(const std::string& text, unsigned pixelgroesse, const Farbe& farbe) const;

    // The same text as closed outlines (curves cut into short straight pieces), in the pixels of
    // the picture zeile makes, and that picture's size: the letters again as vector shapes.
    struct Umrisse {
        std::vector<std::vector<Punkt>> linien;
        unsigned breite = 0;
        unsigned hoehe = 0;
    };
    Umrisse umrisse(const std::string& text, unsigned pixelgroesse) const;

private:
    // Walks the pen along the text: kerning, then laden(index, pen) loads and uses the glyph
    // (false: skip it), then the glyph's advance.
    void setzen(const std::string& text, const std::function<bool(unsigned index, int stift)>& laden) const;

    FT_LibraryRec_* m_bibliothek = nullptr;
    FT_FaceRec_* m_face = nullptr;
};
