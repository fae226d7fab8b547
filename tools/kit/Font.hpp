#pragma once

#include "Canvas.hpp"
#include "Colour.hpp"
#include "Shape.hpp"

#include <functional>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Letters drawn on the CPU from a TrueType file through FreeType: card indices, the
// lettering on the beer mat.
class Font {
public:
    explicit Font(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return m_face != nullptr; }

    // The text (UTF-8) in one colour on a transparent picture just big enough for it;
    // pixelSize is the height of the em square.
    Canvas render(const std::string& text, unsigned pixelSize, const Colour& colour) const;

    // The same text as closed outlines (curves cut into short straight pieces), in the pixels of
    // the picture render makes, and that picture's size: the letters again as vector shapes.
    struct Outlines {
        std::vector<std::vector<Point>> lines;
        unsigned width = 0;
        unsigned height = 0;
    };
    Outlines outlines(const std::string& text, unsigned pixelSize) const;

private:
    // Walks the pen along the text: kerning, then load(index, pen) loads and uses the glyph
    // (false: skip it), then the glyph's advance.
    void layOut(const std::string& text, const std::function<bool(unsigned index, int pen)>& load) const;

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
};
