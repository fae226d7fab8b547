#include "ZeigerkunstKlang.hpp"

#include "Dateien.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zeigerkunst {

namespace {

// Partials of the tone: multiple of the base and its share. Whole multiples only, so each
// of them also fits a whole number of times into the loop; the upper ones are kept soft so
// the tone stays round when the game raises its pitch.
struct Teilton {
    unsigned vielfaches;
    float anteil;
};
constexpr Teilton kTeiltoene[] = {{1, 1.f}, {2, 0.28f}, {3, 0.09f}};

// Seed for the ogg writer: it takes its stream serial number from rand(), and a fixed
// serial keeps the file the same from run to run.
constexpr unsigned kOggSaat = 6;

} // namespace

std::vector<sf::Int16> tonProben() {
    constexpr double kZweiPi = 6.283185307179586;
    float summe = 0.f;
    for (const Teilton& t : kTeiltoene)
        summe += t.anteil;
    std::vector<sf::Int16> proben(kLaenge);
    for (unsigned i = 0; i < kLaenge; ++i) {
        double wert = 0.0;
        for (const Teilton& t : kTeiltoene) {
            // Phase by whole-number arithmetic, so the last sample leads exactly into the first.
            const unsigned long long schritt = static_cast<unsigned long long>(i) * kGrundton * t.vielfaches;
            const double phase = static_cast<double>(schritt % kAbtastrate) / kAbtastrate;
            wert += t.anteil * std::sin(kZweiPi * phase);
        }
        proben[i] = static_cast<sf::Int16>(std::lround(wert / summe * kLautstaerke * 32767.0));
    }
    return proben;
}

bool klangErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Zeigerkunst";
    if (!ordnerAnlegen(ordner))
        return false;
    const std::vector<sf::Int16> proben = tonProben();
    const std::string ziel = ordner + "/Tuuuut.ogg";
    const std::string neu = zwischenname(ziel);
    {
        // Written straight to the file, without a sound device (the generator also runs
        // where there is none).
        std::srand(kOggSaat);
        sf::OutputSoundFile datei;
        if (!datei.openFromFile(neu, kAbtastrate, 1)) {
            std::remove(neu.c_str());
            return false;
        }
        datei.write(proben.data(), proben.size());
    } // closing the file flushes the last ogg pages
    return ersetzen(neu, ziel);
}

} // namespace zeigerkunst
