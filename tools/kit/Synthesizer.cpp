#include "Synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Partials at or above this share of the sample rate are left out: they would fold back
// as tones that do not belong to the note.
constexpr double kObergrenze = 0.45;
// Share of a partial's level that its detuned twin takes.
constexpr double kZwillingAnteil = 0.25;
// Middle C, the pitch at which a timbre's decay times hold as written.
constexpr double kBezugHz = 261.63;

// How much a note is leant on: a little on the first beat of a bar, a little less on a
// note between the beats, so a line breathes in its metre.
constexpr float kBetonungTakt = 1.12f;
constexpr float kBetonungZwischen = 0.9f;

// The room (see mitHall): delays in samples at 22050 Hz, scaled for other rates. Primes, so
// the echoes of the four combs never coincide and ring as one pitch.
constexpr int kKammVerzoegerung[] = {557, 593, 641, 677};
constexpr int kAllpassVerzoegerung[] = {277, 113};
constexpr float kKammRueckkopplung = 0.84f; // echo fades to a thousandth in about a second
constexpr float kKammDaempfung = 0.3f;      // each echo a little duller than the one before
constexpr float kAllpassRueckkopplung = 0.5f;
constexpr float kEingang = 0.15f; // each comb rings about six times its input

float anschlagsHuelle(std::size_t i, std::size_t n) {
    if (i >= n)
        return 1.f;
    return static_cast<float>(0.5 - 0.5 * std::cos(klang::kZweiPi * 0.5 * static_cast<double>(i) / n));
}

float betonung(double schlag, int taktSchlaege) {
    constexpr double kEpsilon = 1e-6;
    const double imTakt = std::fmod(schlag, taktSchlaege);
    if (imTakt < kEpsilon || imTakt > taktSchlaege - kEpsilon)
        return kBetonungTakt;
    const double imSchlag = imTakt - std::floor(imTakt + kEpsilon);
    if (imSchlag > kEpsilon && imSchlag < 1.0 - kEpsilon)
        return kBetonungZwischen;
    return 1.f;
}

std::vector<double> frequenzen(const std::string& hoehe) {
    std::vector<double> hz;
    std::istringstream namen(hoehe);
    std::string name;
    while (namen >> name) {
        const double f = noten::frequenz(name);
        if (f > 0.0)
            hz.push_back(f);
    }
    return hz;
}

// A delay line that feeds back through a gentle low-pass: one of the room's walls.
class Kamm {
public:
    explicit Kamm(std::size_t laenge) : m_puffer(std::max<std::size_t>(1, laenge), 0.f) {}
    float schritt(float eingang) {
        const float aus = m_puffer[m_stelle];
        m_gefiltert = aus * (1.f - kKammDaempfung) + m_gefiltert * kKammDaempfung;
        m_puffer[m_stelle] = eingang + m_gefiltert * kKammRueckkopplung;
        m_stelle = (m_stelle + 1) % m_puffer.size();
        return aus;
    }

private:
    std::vector<float> m_puffer;
    std::size_t m_stelle = 0;
    float m_gefiltert = 0.f;
};

// A delay line that passes every frequency at the same level but smears it in time.
class Allpass {
public:
    explicit Allpass(std::size_t laenge) : m_puffer(std::max<std::size_t>(1, laenge), 0.f) {}
    float schritt(float eingang) {
        const float verzoegert = m_puffer[m_stelle];
        m_puffer[m_stelle] = eingang + verzoegert * kAllpassRueckkopplung;
        m_stelle = (m_stelle + 1) % m_puffer.size();
        return verzoegert - eingang;
    }

private:
    std::vector<float> m_puffer;
    std::size_t m_stelle = 0;
};

} // namespace

Synthesizer::Synthesizer(unsigned abtastrate) : m_abtastrate(std::max(1u, abtastrate)) {}

std::vector<float> Synthesizer::ton(double hz, double dauer, const Klangfarbe& farbe) const {
    const double rate = m_abtastrate;
    const std::size_t gehalten = static_cast<std::size_t>(std::lround(std::max(0.0, dauer) * rate));
    const std::size_t ausklang = std::max<std::size_t>(1, std::lround(farbe.ausklang * rate));
    const std::size_t anschlag = static_cast<std::size_t>(std::lround(farbe.anschlag * rate));
    const std::size_t n = gehalten + ausklang;
    std::vector<float> stimme(n, 0.f);
    if (hz <= 0.0)
        return stimme;

    // The loudness over time every partial shares: rise, hold, raised-cosine release.
    std::vector<float> huelle(n);
    for (std::size_t i = 0; i < n; ++i) {
        float h = anschlagsHuelle(i, anschlag);
        if (i >= gehalten)
            h *= static_cast<float>(0.5 + 0.5 * std::cos(klang::kZweiPi * 0.5 *
                                                         static_cast<double>(i - gehalten + 1) / ausklang));
        huelle[i] = h;
    }

    const double hoehenFaktor = std::pow(kBezugHz / hz, farbe.hoehenDaempfung);
    const double zwilling = std::pow(2.0, farbe.verstimmung / 1200.0);
    for (const Klangfarbe::Teilton& t : farbe.teiltoene) {
        const double grund = hz * t.vielfaches;
        // The partial and, when there is a chorus, a softer twin a little sharp of it: the
        // two beat slowly, but the level never drops below what the louder one gives.
        const int zwillinge = farbe.verstimmung > 0.0 ? 2 : 1;
        for (int z = 0; z < zwillinge; ++z) {
            const double f = z == 0 ? grund : grund * zwilling;
            if (f >= kObergrenze * rate)
                continue;
            // A rotating pointer instead of a sine per sample: the same wave, far cheaper.
            const double w = klang::kZweiPi * f / rate;
            const double cw = std::cos(w), sw = std::sin(w);
            double re = 1.0, im = 0.0;
            double pegel = t.anteil * (zwillinge == 1 ? 1.0
                                       : z == 0       ? 1.0 - kZwillingAnteil
                                                      : kZwillingAnteil);
            const double abfall =
                t.abklingen > 0.0 ? std::exp(-1.0 / (t.abklingen * hoehenFaktor * rate)) : 1.0;
            for (std::size_t i = 0; i < n; ++i) {
                stimme[i] += static_cast<float>(pegel * im) * huelle[i];
                const double neuRe = re * cw - im * sw;
                im = im * cw + re * sw;
                re = neuRe;
                pegel *= abfall;
            }
        }
    }
    return stimme;
}

Tonspur Synthesizer::spielen(const Partitur& partitur, double nachklang) const {
    Tonspur spur(m_abtastrate, 1, partitur.sekunden(partitur.ende()) + nachklang);
    for (const Partitur::Einsatz& einsatz : partitur.einsaetze()) {
        // Beats within the entry; the metre's accents follow them, the clock the broadened ones.
        double schlag = 0.0;
        for (const Note& note : einsatz.noten) {
            const double dauer = partitur.sekunden(note.schlaege * einsatz.dehnung);
            const double ab = partitur.sekunden(einsatz.abSchlag + schlag * einsatz.dehnung);
            const float pegel =
                einsatz.lautstaerke * betonung(einsatz.abSchlag + schlag, partitur.taktSchlaege());
            for (double hz : frequenzen(note.hoehe))
                spur.mischen(ton(hz, dauer, einsatz.farbe), ab, pegel);
            schlag += note.schlaege;
        }
    }
    return spur;
}

Tonspur Synthesizer::mitHall(const Tonspur& trocken, float anteil) {
    const double massstab = trocken.abtastrate() / 22050.0;
    std::vector<Kamm> kaemme;
    for (int v : kKammVerzoegerung)
        kaemme.emplace_back(static_cast<std::size_t>(std::lround(v * massstab)));
    std::vector<Allpass> allpaesse;
    for (int v : kAllpassVerzoegerung)
        allpaesse.emplace_back(static_cast<std::size_t>(std::lround(v * massstab)));
    // Mono: the first channel of the dry track, with its echo.
    std::vector<float> nass(trocken.laenge());
    for (std::size_t i = 0; i < nass.size(); ++i) {
        const float probe = trocken.probe(i, 0);
        float echo = 0.f;
        for (Kamm& kamm : kaemme)
            echo += kamm.schritt(probe * kEingang);
        for (Allpass& a : allpaesse)
            echo = a.schritt(echo);
        nass[i] = probe + echo * anteil;
    }
    Tonspur spur(trocken.abtastrate(), 1, trocken.sekunden());
    spur.mischen(nass, 0.0);
    return spur;
}
