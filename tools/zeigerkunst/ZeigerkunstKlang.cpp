#include "ZeigerkunstKlang.hpp"

#include "Dateien.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zeigerkunst {

namespace {

// Partials of the tone: multiple of the base and its share. Whole multiples only, so each
// of them also fits a whole number of times into the loop, and soft upper ones, so the tone
// stays round when the game raises its pitch. The shares are weighed so that the slopes
// cancel at the seam (1 - 2 * 0.3 - 3 * 2/15 = 0): the wave leaves and reaches zero flat.
// The ogg encoder sees silence beyond both ends of the buffer; a wave that starts steeply
// gives it a corner there to smear, a flat start much less.
struct Teilton {
    unsigned vielfaches;
    double anteil;
};
constexpr Teilton kTeiltoene[] = {{1, 1.0}, {2, -0.3}, {3, -2.0 / 15.0}};

// Seed for the ogg writer: it takes its stream serial number from rand(), and a fixed
// serial keeps the file the same from run to run.
constexpr unsigned kOggSaat = 6;

// Ogg Vorbis is lossy: its error drifts slowly, so the decoded wave may end a few hundred
// steps away from where it begins, and the loop clicks. The error depends on the level in
// a way no formula gives, so the tone is encoded at slightly lower levels, one after
// another, until one decodes with a seam as smooth as the rest of the wave.
constexpr int kVersuche = 60;           // levels tried at most
constexpr double kPegelSchritt = 0.002; // each try 0.2 % softer than the one before

bool schreiben(const std::string& pfad, const std::vector<sf::Int16>& proben) {
    // Written straight to the file, without a sound device (the generator also runs where
    // there is none).
    std::srand(kOggSaat);
    sf::OutputSoundFile datei;
    if (!datei.openFromFile(pfad, kAbtastrate, 1))
        return false;
    datei.write(proben.data(), proben.size());
    return true; // closing the file flushes the last ogg pages
}

std::vector<sf::Int16> mitPegel(const std::vector<sf::Int16>& ideal, double pegel) {
    std::vector<sf::Int16> proben(ideal.size());
    for (std::size_t i = 0; i < ideal.size(); ++i)
        proben[i] = static_cast<sf::Int16>(std::lround(ideal[i] * pegel));
    return proben;
}

std::vector<sf::Int16> lesen(const std::string& pfad) {
    sf::InputSoundFile datei;
    if (!datei.openFromFile(pfad))
        return {};
    std::vector<sf::Int16> proben(static_cast<std::size_t>(datei.getSampleCount()));
    proben.resize(static_cast<std::size_t>(datei.read(proben.data(), proben.size())));
    return proben;
}

} // namespace

int nahtKruemmung(const std::vector<sf::Int16>& p) {
    const std::size_t n = p.size();
    if (n < 3)
        return 0;
    auto bei = [&](std::size_t i) {
        return static_cast<int>(p[i % n]);
    };
    return std::max(std::abs(bei(0) - 2 * bei(n - 1) + bei(n - 2)),
                    std::abs(bei(1) - 2 * bei(0) + bei(n - 1)));
}

int groessteKruemmung(const std::vector<sf::Int16>& p) {
    int groesste = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        groesste = std::max(groesste, std::abs(p[i + 1] - 2 * p[i] + p[i - 1]));
    return groesste;
}

std::vector<sf::Int16> tonProben() {
    constexpr double kZweiPi = 6.283185307179586;
    // The highest point of the sum, found by sampling one period finely, so kLautstaerke is
    // the true peak.
    double spitze = 0.0;
    for (int i = 0; i < 10000; ++i) {
        double wert = 0.0;
        for (const Teilton& t : kTeiltoene)
            wert += t.anteil * std::sin(kZweiPi * t.vielfaches * i / 10000.0);
        spitze = std::max(spitze, std::abs(wert));
    }
    std::vector<sf::Int16> proben(kLaenge);
    for (unsigned i = 0; i < kLaenge; ++i) {
        double wert = 0.0;
        for (const Teilton& t : kTeiltoene) {
            // Phase by whole-number arithmetic, so the last sample leads exactly into the first.
            const unsigned long long schritt = static_cast<unsigned long long>(i) * kGrundton * t.vielfaches;
            const double phase = static_cast<double>(schritt % kAbtastrate) / kAbtastrate;
            wert += t.anteil * std::sin(kZweiPi * phase);
        }
        proben[i] = static_cast<sf::Int16>(std::lround(wert / spitze * kLautstaerke * 32767.0));
    }
    return proben;
}

bool klangErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Zeigerkunst";
    if (!ordnerAnlegen(ordner))
        return false;
    const std::vector<sf::Int16> ideal = tonProben();
    const std::string ziel = ordner + "/Tuuuut.ogg";
    const std::string neu = zwischenname(ziel);
    double besterPegel = 1.0;
    int besteNaht = -1;
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const double pegel = 1.0 - kPegelSchritt * versuch;
        if (!schreiben(neu, mitPegel(ideal, pegel))) {
            std::remove(neu.c_str());
            return false;
        }
        const std::vector<sf::Int16> zurueck = lesen(neu);
        const int naht = nahtKruemmung(zurueck);
        if (besteNaht < 0 || naht < besteNaht) {
            besteNaht = naht;
            besterPegel = pegel;
        }
        if (zurueck.size() == ideal.size() && naht <= groessteKruemmung(zurueck))
            return ersetzen(neu, ziel);
    }
    // No level closed the seam: keep the smoothest one.
    if (!schreiben(neu, mitPegel(ideal, besterPegel))) {
        std::remove(neu.c_str());
        return false;
    }
    return ersetzen(neu, ziel);
}

} // namespace zeigerkunst
