#pragma once

#include "Farbe.hpp"
#include "Figur.hpp"
#include "Form.hpp"
#include "Leinwand.hpp"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A drawing made of a few simple figures and paints that can be written both as pixels and as
// SVG, so a desktop icon and its scalable twin come from one description. Painted pixels go
// through the drawing kit (Form, Leinwand); the SVG is text of circles, rectangles, paths and
// gradients.
namespace symbole {

// A paint: one colour, or a gradient along a line or around a centre. Between the stops it
// blends straight colours, as SVG does, and holds the end colours beyond them.
struct Anstrich {
    enum class Art { Flach, Linear, Radial };
    Art art = Art::Flach;
    Punkt a;       // linear: where the first stop lies; radial: the centre
    Punkt b;       // linear: where the last stop lies
    float r = 0.f; // radial: the radius of the last stop
    std::vector<std::pair<float, Farbe>> stufen;

    Farbe an(Punkt p) const;
};

Anstrich flach(const Farbe& farbe);
Anstrich linear(Punkt a, const Farbe& von, Punkt b, const Farbe& bis);
Anstrich radial(Punkt mitte, float r, std::vector<std::pair<float, Farbe>> stufen);

// Paints into a square picture, into SVG text, or both. The drawing is laid out on a square of
// `einheiten` units; moves, turns and scalings (lage) nest like SVG groups.
class Zeichnung {
public:
    // bild may be null (only SVG), svg off (only pixels).
    Zeichnung(Leinwand* bild, bool svg, float einheiten);

    void fuellen(const Figur& figur, const Anstrich& farbe, float deckung = 1.f);
    // Only inside `innen`: a gloss on a tile, a glint on a card's sign.
    void fuellenIn(const Figur& figur, const Figur& innen, const Anstrich& farbe, float deckung = 1.f);
    // The outline of the figure, centred on its edge (of a filled figure: not of a line or ring,
    // which SVG already draws as strokes).
    void umreissen(const Figur& figur, float breite, const Anstrich& farbe, float deckung = 1.f);
    // A soft dark shadow of the figure, moved by versatz and blurred over about `weich` units.
    void schatten(const Figur& figur, Punkt versatz, float weich, float deckung);

    // Draws `inhalt` moved to `um`, turned by grad degrees (clockwise) and scaled by massstab.
    void lage(Punkt um, float grad, float massstab, const std::function<void()>& inhalt);

    // A piece of a game's own art where it lies in the current lage: the picture itself, its
    // top-left corner at `ecke`, `breite` units wide, drawn `faktor` times its size, in the
    // pixels; and `vektor`, which draws the same piece in its own pixel units, in the SVG.
    void stueck(const Leinwand& bild, unsigned faktor, Punkt ecke, float breite,
                const std::function<void(Zeichnung&)>& vektor);
    // Like stueck, but only what lies inside `rahmen` (units of the drawing) is shown.
    void stueckIn(const Figur& rahmen, const Leinwand& bild, unsigned faktor, Punkt ecke, float breite,
                  const std::function<void(Zeichnung&)>& vektor);

    // The SVG document around what has been drawn.
    std::string svgDokument() const;

private:
    // A similarity: scaled by s, turned by grad, then moved by v.
    struct Lage {
        float s = 1.f;
        float grad = 0.f;
        Punkt v;
    };
    Form inPixeln(const Form& f) const;
    Leinwand::Farbverlauf farbverlauf(const Anstrich& farbe) const;
    Punkt punktInPixeln(Punkt p) const;
    // The reference to a paint (a colour or a gradient's id) and the share of cover it adds.
    std::pair<std::string, float> anstrichSvg(const Anstrich& farbe);
    std::string definition(const std::string& art, const std::string& inhalt);
    void figurSvg(const Figur& figur, const Anstrich& farbe, float deckung, float umriss,
                  const std::string& zusatz);
    void legen(const Leinwand& bild, unsigned faktor, Punkt ecke, float breite, Leinwand& ziel) const;
    void vektorStueck(Punkt ecke, float breite, float stueckBreite,
                      const std::function<void(Zeichnung&)>& vektor);

    Leinwand* m_bild;
    bool m_svg;
    float m_einheiten;
    float m_k; // pixels per unit
    Lage m_lage;
    std::string m_koerper;
    std::string m_definitionen;
    std::map<std::string, std::string> m_ids; // a definition's content -> its id
};

} // namespace symbole
