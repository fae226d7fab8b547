// The brick game's three sounds, short and unlike each other: a dull knock for a window edge
// (and a brick), a bright springy "plong" for a paddle, and a rising sparkle for a brick
// that vanishes.

#include "MauerballDaten.hpp"

#include "Dateien.hpp"

#include <cmath>

namespace mauerball {

namespace {

constexpr float kSpitze = 0.8f;       // loudest sample, clear of clipping
constexpr double kEinblenden = 0.002; // the fades that keep the ends from clicking
constexpr double kAusblenden = 0.02;

// A sine whose frequency glides from f0 to f1 over its length, shaped by a struck envelope.
std::vector<float> gleitton(double f0, double f1, double sekunden, double anschlag, double abklingen) {
    const std::size_t n = static_cast<std::size_t>(sekunden * kAbtastrate);
    std::vector<float> stimme(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kAbtastrate;
        const double f = f0 + (f1 - f0) * (t / sekunden);
        phase += klang::kZweiPi * f / kAbtastrate;
        stimme[i] = static_cast<float>(std::sin(phase)) * klang::schlag(t, anschlag, abklingen);
    }
    return stimme;
}

// Noise filtered into a band, struck like the tones.
std::vector<float> geraeusch(double sekunden, double unten, double oben, double anschlag, double abklingen,
                             std::uint32_t saat) {
    std::vector<float> stimme = klang::rauschen(sekunden, kAbtastrate, saat);
    klang::hochpass(stimme, unten, kAbtastrate);
    klang::tiefpass(stimme, oben, kAbtastrate);
    for (std::size_t i = 0; i < stimme.size(); ++i)
        stimme[i] *= klang::schlag(static_cast<double>(i) / kAbtastrate, anschlag, abklingen);
    return stimme;
}

Tonspur fertig(Tonspur spur) {
    spur.normalisieren(kSpitze);
    spur.blenden(kEinblenden, kAusblenden);
    return spur;
}

} // namespace

Tonspur wandKlang() {
    const double laenge = 0.16;
    Tonspur spur(kAbtastrate, 1, laenge);
    // A wooden knock: a low body that drops a little, a short upper ring and the tap itself.
    spur.mischen(gleitton(190.0, 150.0, laenge, 0.002, 0.035), 0.0, 1.f);
    spur.mischen(gleitton(610.0, 560.0, laenge, 0.001, 0.012), 0.0, 0.35f);
    spur.mischen(geraeusch(laenge, 300.0, 2500.0, 0.001, 0.006, 17u), 0.0, 0.6f);
    return fertig(spur);
}

Tonspur schlaegerKlang() {
    const double laenge = 0.3;
    Tonspur spur(kAbtastrate, 1, laenge);
    // A springy rod: a bright tone that bends up at the strike, its octave and fifth above.
    spur.mischen(gleitton(520.0, 600.0, laenge, 0.003, 0.08), 0.0, 1.f);
    spur.mischen(gleitton(1040.0, 1200.0, laenge, 0.002, 0.045), 0.0, 0.4f);
    spur.mischen(gleitton(1560.0, 1800.0, laenge, 0.002, 0.025), 0.0, 0.2f);
    spur.mischen(gleitton(130.0, 110.0, laenge, 0.002, 0.03), 0.0, 0.5f);
    return fertig(spur);
}

Tonspur verschwindenKlang() {
    const double laenge = 0.45;
    Tonspur spur(kAbtastrate, 1, laenge);
    // Three quick notes upwards (C, E, G of the sixth octave) and a shimmer over them.
    const double noten[] = {1046.5, 1318.5, 1568.0};
    for (int i = 0; i < 3; ++i) {
        const double ab = 0.055 * i;
        spur.mischen(gleitton(noten[i], noten[i] * 1.01, laenge - ab, 0.003, 0.07), ab, 0.8f);
        spur.mischen(gleitton(noten[i] * 2.0, noten[i] * 2.02, laenge - ab, 0.002, 0.03), ab, 0.2f);
    }
    spur.mischen(geraeusch(laenge, 5000.0, 12000.0, 0.02, 0.1, 23u), 0.0, 0.25f);
    return fertig(spur);
}

bool klangErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Mauerball/Sound";
    if (!ordnerAnlegen(ordner))
        return false;
    bool gut = wandKlang().speichern(ordner + "/Wand.wav");
    gut = schlaegerKlang().speichern(ordner + "/Schlaeger.wav") && gut;
    gut = verschwindenKlang().speichern(ordner + "/Verschwindet.wav") && gut;
    return gut;
}

} // namespace mauerball
