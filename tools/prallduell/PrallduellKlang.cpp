#include "PrallduellKlang.hpp"

#include "Dateien.hpp"

#include <cmath>
#include <vector>

namespace prallduell {

namespace {

constexpr float kSpitze = 0.8f; // peak level of every sound, with room below clipping

// One partial of a struck sound: its frequency as a multiple of the base, its share and how
// fast it dies away compared with the whole (higher ones fade sooner, as in wood and metal).
struct Teilton {
    double vielfaches;
    double anteil;
    double abklingen; // factor on the sound's decay time
};

// A struck sound: partials over one base whose pitch may fall from start by the factor
// gleiten within its first gleitzeit seconds (a knock on wood drops a little as it sounds).
std::vector<float> angeschlagen(double grundHz, const std::vector<Teilton>& teile, double anschlag,
                                double abklingen, double sekunden, double gleiten = 1.0,
                                double gleitzeit = 0.05) {
    const std::size_t n = static_cast<std::size_t>(sekunden * kAbtastrate);
    std::vector<float> stimme(n, 0.f);
    for (const Teilton& teil : teile) {
        double phase = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kAbtastrate;
            const double bogen = std::min(1.0, t / gleitzeit);
            const double hz = grundHz * teil.vielfaches * (gleiten + (1.0 - gleiten) * (1.0 - bogen));
            phase += klang::kZweiPi * hz / kAbtastrate;
            stimme[i] += static_cast<float>(teil.anteil * std::sin(phase)) *
                         klang::schlag(t, anschlag, abklingen * teil.abklingen);
        }
    }
    return stimme;
}

// A short puff of filtered noise: the contact of ball and wall or paddle.
std::vector<float> anschlagRauschen(double sekunden, double tiefHz, double hochHz, double abklingen,
                                    std::uint32_t saat) {
    std::vector<float> stimme = klang::rauschen(sekunden, kAbtastrate, saat);
    klang::tiefpass(stimme, tiefHz, kAbtastrate);
    klang::hochpass(stimme, hochHz, kAbtastrate);
    for (std::size_t i = 0; i < stimme.size(); ++i)
        stimme[i] *= klang::schlag(static_cast<double>(i) / kAbtastrate, 0.001, abklingen);
    return stimme;
}

float pan(Seite seite) {
    switch (seite) {
    case Seite::Links:
        return -kSeite;
    case Seite::Rechts:
        return kSeite;
    default:
        return 0.f;
    }
}

Tonspur fertig(Tonspur spur, double aus) {
    spur.normalisieren(kSpitze);
    spur.blenden(0.002, aus);
    return spur;
}

} // namespace

Tonspur tock(Seite seite) {
    // The side walls cost points: a deeper, duller knock than the top and bottom.
    const bool wand = seite != Seite::Mitte;
    const double sekunden = wand ? 0.26 : 0.14;
    Tonspur spur(kAbtastrate, 2, sekunden);
    const std::vector<Teilton> holz = {{1.0, 1.0, 1.0}, {2.32, 0.35, 0.5}, {4.1, 0.12, 0.3}};
    spur.mischen(angeschlagen(wand ? 150.0 : 420.0, holz, 0.001, wand ? 0.06 : 0.03, sekunden, 0.8, 0.04),
                 0.0, 1.f, pan(seite));
    spur.mischen(anschlagRauschen(0.05, wand ? 1200.0 : 3000.0, 200.0, 0.006, wand ? 11u : 12u), 0.0, 0.5f,
                 pan(seite));
    return fertig(std::move(spur), wand ? 0.08 : 0.05);
}

Tonspur tick(Seite seite) {
    Tonspur spur(kAbtastrate, 2, 0.12);
    const std::vector<Teilton> hell = {{1.0, 1.0, 1.0}, {2.0, 0.4, 0.6}, {3.01, 0.2, 0.4}};
    spur.mischen(angeschlagen(1250.0, hell, 0.0008, 0.022, 0.12, 1.04, 0.02), 0.0, 1.f, pan(seite));
    // The same puff on both sides: the left and the right tick differ only in where they sound.
    spur.mischen(anschlagRauschen(0.03, 5000.0, 1500.0, 0.004, 21u), 0.0, 0.3f, pan(seite));
    return fertig(std::move(spur), 0.04);
}

Tonspur ting(Seite seite) {
    // A small bell: inharmonic partials that ring on, the left one a fourth below the right.
    const double grund = seite == Seite::Links ? 988.0 : 1318.5;
    Tonspur spur(kAbtastrate, 2, 0.8);
    const std::vector<Teilton> glocke = {
        {1.0, 1.0, 1.0}, {2.76, 0.45, 0.55}, {5.40, 0.2, 0.3}, {0.5, 0.15, 1.2}};
    spur.mischen(angeschlagen(grund, glocke, 0.002, 0.22, 0.8), 0.0, 1.f, pan(seite));
    return fertig(std::move(spur), 0.2);
}

Tonspur dong() {
    // Low and round, with a slow beat from two close partials.
    Tonspur spur(kAbtastrate, 2, 1.3);
    const std::vector<Teilton> gong = {
        {1.0, 1.0, 1.0}, {1.006, 0.6, 1.0}, {2.0, 0.35, 0.6}, {2.76, 0.25, 0.45}, {4.07, 0.1, 0.3}};
    spur.mischen(angeschlagen(196.0, gong, 0.004, 0.38, 1.3, 1.02, 0.1), 0.0, 1.f, 0.f);
    return fertig(std::move(spur), 0.35);
}

bool klangErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Prallduell/Sound";
    return ordnerAnlegen(ordner) && tock(Seite::Mitte).speichern(ordner + "/Tock.wav") &&
           tock(Seite::Links).speichern(ordner + "/TockL.wav") &&
           tock(Seite::Rechts).speichern(ordner + "/TockR.wav") &&
           tick(Seite::Links).speichern(ordner + "/TickL.wav") &&
           tick(Seite::Rechts).speichern(ordner + "/TickR.wav") &&
           ting(Seite::Links).speichern(ordner + "/TingL.wav") &&
           ting(Seite::Rechts).speichern(ordner + "/TingR.wav") && dong().speichern(ordner + "/Dong.wav");
}

} // namespace prallduell
