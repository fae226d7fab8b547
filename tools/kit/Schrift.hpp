#pragma once

#include "Farbe.hpp"
#include "Leinwand.hpp"

#include <string>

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

private:
    FT_LibraryRec_* m_bibliothek = nullptr;
    FT_FaceRec_* m_face = nullptr;
};
