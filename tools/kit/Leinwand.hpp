#pragma once

#include "Farbe.hpp"
#include "Form.hpp"

#include <SFML/Graphics/Image.hpp>

#include <functional>
#include <string>
#include <vector>

// A picture being painted on the CPU: float channels, premultiplied alpha, so layers of
// soft shapes blend without banding and the result is the same on every machine.
class Leinwand {
public:
    // A paint that may vary over the picture: gradients, grain, noise.
    using Farbverlauf = std::function<Farbe(Punkt)>;

    Leinwand(unsigned breite, unsigned hoehe, Farbe grund = Farbe{0.f, 0.f, 0.f, 0.f});
    // A picture faktor times as wide and high as breite x hoehe that is painted in the units of
    // the small one: a maker draws a piece as usual and gets it sharp at a larger size (the
    // desktop icons lay the games' small pieces large).
    static Leinwand vergroessert(unsigned breite, unsigned hoehe, unsigned faktor);

    unsigned breite() const { return m_breite; }
    unsigned hoehe() const { return m_hoehe; }

    // Straight colour of one pixel.
    Farbe pixel(unsigned x, unsigned y) const;

    // Paints a colour over the shape, with soft edges; deckung scales the paint's alpha.
    void fuellen(const Form& form, const Farbe& farbe, float deckung = 1.f);
    void fuellen(const Form& form, const Farbverlauf& farbe, float deckung = 1.f);
    // Paints over every pixel (the ground of a picture, a light over the whole table).
    void ueberall(const Farbverlauf& farbe);
    // Lays another picture over this one, its top-left corner at (x, y); turned upside
    // down about its own centre when gestuerzt is set.
    void auflegen(const Leinwand& oben, int x, int y, bool gestuerzt = false);
    // Lays another picture over this one, resampled: its centre at mitte (pixels of this one),
    // scaled by massstab and turned by grad degrees (clockwise). Smooth at any scale, also far
    // down: each pixel averages 4 x 4 samples from the level of a halving pyramid that fits.
    void abbilden(const Leinwand& oben, Punkt mitte, float massstab, float grad = 0.f, float deckung = 1.f);
    // Paints one pixel with a share of a colour (glyph bitmaps, dots).
    void tupfen(unsigned x, unsigned y, const Farbe& farbe, float deckung);
    // Sets alpha to zero outside the shape (with a soft edge): rounded corners of a card.
    void zuschneiden(const Form& form);

    sf::Image bild() const;
    bool speichern(const std::string& pfad) const;

private:
    // Premultiplied colour over what is there.
    void mischen(std::size_t i, const Farbe& farbe, float deckung);

    // The shape and the paint in this picture's pixels, from the units it is painted in.
    Form inPixeln(const Form& form) const;
    Farbverlauf inEinheiten(const Farbverlauf& farbe) const;

    unsigned m_breite;
    unsigned m_hoehe;
    float m_faktor = 1.f;       // pixels per unit
    std::vector<Farbe> m_pixel; // premultiplied
};
