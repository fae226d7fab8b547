// The synthesizer's notes: each sounds at its pitch, rises from silence and falls back to
// it without a click, and lands on its beat; the room's echo adds a tail but no step.

#include "Synthesizer.hpp"
#include "Tonhoehe.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr unsigned kRate = 22050;

struct Farbe {
    const char* name;
    Klangfarbe farbe;
};

std::vector<Farbe> alleFarben() {
    return {{"celesta", Klangfarbe::celesta()},
            {"glocke", Klangfarbe::glocke()},
            {"epiano", Klangfarbe::epiano()},
            {"orgel", Klangfarbe::orgel()},
            {"bass", Klangfarbe::bass()}};
}

// Largest second difference (how sharply the wave bends) in [von, bis), with silence
// assumed before and after the voice: that is how the voice meets the mix around it.
double knick(const std::vector<float>& p, long von, long bis) {
    auto bei = [&](long i) {
        return i < 0 || i >= static_cast<long>(p.size()) ? 0.0 : static_cast<double>(p[i]);
    };
    double groesster = 0.0;
    for (long i = von; i < bis; ++i)
        groesster = std::max(groesster, std::abs(bei(i + 1) - 2.0 * bei(i) + bei(i - 1)));
    return groesster;
}

double spitze(const std::vector<float>& p) {
    double s = 0.0;
    for (float x : p)
        s = std::max(s, static_cast<double>(std::abs(x)));
    return s;
}

} // namespace

TEST(Synthesizer, NoteRisesFromAndFallsBackToSilenceWithoutAClick) {
    const Synthesizer synth(kRate);
    // A step or a corner at either end shows as a bend there far sharper than the wave's
    // own bends while it sounds. Low, middle and high notes, short and long.
    struct Fall {
        int midi;
        double dauer;
    };
    const Fall faelle[] = {{41, 0.5}, {69, 0.3}, {69, 1.0}, {86, 0.2}};
    for (const Farbe& f : alleFarben()) {
        for (const Fall& fall : faelle) {
            const std::vector<float> p = synth.ton(tonhoehe::hz(fall.midi), fall.dauer, f.farbe);
            ASSERT_GT(p.size(), 200u);
            const double hoch = spitze(p);
            ASSERT_GT(hoch, 0.1) << f.name << " sounds";
            const long n = static_cast<long>(p.size());
            const long rand = 8; // the few samples around each end
            const double innen = knick(p, n / 4, n / 2);
            const std::string wo = std::string(f.name) + " " + std::to_string(fall.midi);
            EXPECT_LT(std::abs(p.front()), 0.01 * hoch) << wo;
            EXPECT_LT(std::abs(p.back()), 0.01 * hoch) << wo;
            EXPECT_LE(knick(p, -2, rand), innen) << wo << ": the start clicks";
            EXPECT_LE(knick(p, n - rand, n + 2), innen) << wo << ": the end clicks";
        }
    }
}

TEST(Synthesizer, NoteSoundsAtItsPitch) {
    const Synthesizer synth(kRate);
    // The strongest semitone from an octave below to an octave above is the note itself.
    const int noten[] = {43, 57, 69, 79};
    for (const Farbe& f : alleFarben()) {
        for (int midi : noten) {
            const std::vector<float> p = synth.ton(tonhoehe::hz(midi), 0.6, f.farbe);
            const std::size_t von = kRate / 20, bis = kRate / 2;
            EXPECT_EQ(tonhoehe::staerksterHalbton(p, von, bis, midi - 12, midi + 12, kRate), midi)
                << f.name << " " << midi;
        }
    }
}

TEST(Synthesizer, StruckNotesDieAwayAndHeldOnesStay) {
    const Synthesizer synth(kRate);
    // Loudness as the root mean square over 0.8 s, long enough to span the chorus's slowest
    // beat (5 cents at 440 Hz beat 1.3 times a second).
    auto pegelAb = [&](const std::vector<float>& p, double sekunde) {
        const std::size_t von = static_cast<std::size_t>(sekunde * kRate);
        double summe = 0.0;
        for (std::size_t i = von; i < von + kRate * 8 / 10; ++i)
            summe += static_cast<double>(p[i]) * p[i];
        return std::sqrt(summe / (kRate * 8 / 10));
    };
    const std::vector<float> celesta = synth.ton(440.0, 2.0, Klangfarbe::celesta());
    EXPECT_LT(pegelAb(celesta, 1.2), 0.5 * pegelAb(celesta, 0.1)) << "a struck bar fades while held";
    const std::vector<float> orgel = synth.ton(440.0, 2.0, Klangfarbe::orgel());
    EXPECT_NEAR(pegelAb(orgel, 1.2), pegelAb(orgel, 0.2), 0.05 * pegelAb(orgel, 0.2)) << "an organ holds";
}

TEST(Synthesizer, NotesLandOnTheirBeats) {
    // 120 beats a minute: a beat is half a second. A4 then E5, one beat each, after a rest
    // of two beats; played broader by 1.5 the same line takes three beats' time.
    struct Fall {
        double dehnung;
        double a4Ab, e5Ab; // seconds
    };
    const Fall faelle[] = {{1.0, 1.0, 1.5}, {1.5, 1.5, 2.25}};
    for (const Fall& f : faelle) {
        Partitur p(120, 4);
        p.setzen({{"-", 2}, {"A4", 1}, {"E5", 1}}, 0.0, Klangfarbe::orgel(), 1.f, f.dehnung);
        const Tonspur spur = Synthesizer(kRate).spielen(p, 0.5);
        EXPECT_NEAR(spur.sekunden(), 2.0 * f.dehnung + 0.5, 1e-3) << "four beats and the tail";
        std::vector<float> mono(spur.laenge());
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = spur.probe(i, 0);
        const std::size_t a4 = static_cast<std::size_t>(f.a4Ab * kRate);
        const std::size_t e5 = static_cast<std::size_t>(f.e5Ab * kRate);
        EXPECT_EQ(spitze(std::vector<float>(mono.begin(), mono.begin() + a4 - 1)), 0.0)
            << f.dehnung << ": silent before A4";
        EXPECT_GT(spitze(std::vector<float>(mono.begin() + a4, mono.begin() + a4 + kRate / 5)), 0.1);
        EXPECT_EQ(tonhoehe::staerksterHalbton(mono, a4 + kRate / 10, a4 + kRate * 4 / 10, 60, 84, kRate), 69)
            << f.dehnung;
        EXPECT_EQ(tonhoehe::staerksterHalbton(mono, e5 + kRate / 10, e5 + kRate * 4 / 10, 60, 84, kRate), 76)
            << f.dehnung;
    }
}

TEST(Synthesizer, ChordNamesSoundTogether) {
    Partitur p(60, 4);
    p.setzen({{"C4 E4 G4", 1}}, 0.0, Klangfarbe::orgel(), 1.f);
    const Tonspur spur = Synthesizer(kRate).spielen(p, 0.0);
    std::vector<float> mono(spur.laenge());
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = spur.probe(i, 0);
    const double c = tonhoehe::staerke(mono, kRate / 5, kRate * 4 / 5, tonhoehe::hz(60), kRate);
    for (int midi : {64, 67})
        EXPECT_NEAR(tonhoehe::staerke(mono, kRate / 5, kRate * 4 / 5, tonhoehe::hz(midi), kRate), c, 0.1 * c)
            << midi;
    EXPECT_LT(tonhoehe::staerke(mono, kRate / 5, kRate * 4 / 5, tonhoehe::hz(62), kRate), 0.1 * c)
        << "D is not in the chord";
}

TEST(Synthesizer, EchoAddsATailWithoutAStep) {
    // A single short note: after it has ended the dry track is silent, the room still rings,
    // softer than the note, and fades; nowhere does the echo jump.
    Partitur p(60, 4);
    p.setzen({{"A4", 0.3}}, 0.0, Klangfarbe::celesta(), 1.f);
    const Tonspur trocken = Synthesizer(kRate).spielen(p, 1.7);
    const Tonspur nass = Synthesizer::mitHall(trocken, 0.3f);
    ASSERT_EQ(nass.laenge(), trocken.laenge());
    double trockenSpitze = 0.0, schweif = 0.0, spaeter = 0.0, sprungTrocken = 0.0, sprungNass = 0.0;
    for (std::size_t i = 1; i < nass.laenge(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        trockenSpitze = std::max(trockenSpitze, static_cast<double>(std::abs(trocken.probe(i, 0))));
        if (t > 0.6 && t < 0.8)
            schweif = std::max(schweif, static_cast<double>(std::abs(nass.probe(i, 0))));
        if (t > 1.8)
            spaeter = std::max(spaeter, static_cast<double>(std::abs(nass.probe(i, 0))));
        sprungTrocken = std::max(
            sprungTrocken, static_cast<double>(std::abs(trocken.probe(i, 0) - trocken.probe(i - 1, 0))));
        sprungNass =
            std::max(sprungNass, static_cast<double>(std::abs(nass.probe(i, 0) - nass.probe(i - 1, 0))));
    }
    EXPECT_GT(schweif, 0.01 * trockenSpitze) << "the room rings on after the note";
    EXPECT_LT(schweif, 0.5 * trockenSpitze);
    EXPECT_LT(spaeter, 0.5 * schweif) << "and dies away";
    EXPECT_LT(sprungNass, 1.5 * sprungTrocken) << "no step in the echo";
}
