// The synthesizer's notes: each sounds at its pitch, rises from silence and falls back to
// it without a click, and lands on its beat; the room's echo adds a tail but no step.

#include "Synthesizer.hpp"
#include "Pitch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr unsigned kRate = 22050;

struct NamedTimbre {
    const char* name;
    Timbre timbre;
};

std::vector<NamedTimbre> allTimbres() {
    return {{"celesta", Timbre::celesta()},
            {"glocke", Timbre::bell()},
            {"epiano", Timbre::epiano()},
            {"orgel", Timbre::organ()},
            {"bass", Timbre::bass()}};
}

// Largest second difference (how sharply the wave bends) in [from, to), with silence
// assumed before and after the voice: that is how the voice meets the mix around it.
double kink(const std::vector<float>& p, long from, long to) {
    auto at = [&](long i) {
        return i < 0 || i >= static_cast<long>(p.size()) ? 0.0 : static_cast<double>(p[i]);
    };
    double largest = 0.0;
    for (long i = from; i < to; ++i)
        largest = std::max(largest, std::abs(at(i + 1) - 2.0 * at(i) + at(i - 1)));
    return largest;
}

double peak(const std::vector<float>& p) {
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
    struct Case {
        int midi;
        double duration;
    };
    const Case cases[] = {{41, 0.5}, {69, 0.3}, {69, 1.0}, {86, 0.2}};
    for (const NamedTimbre& f : allTimbres()) {
        for (const Case& testCase : cases) {
            const std::vector<float> p = synth.tone(pitch::hz(testCase.midi), testCase.duration, f.timbre);
            ASSERT_GT(p.size(), 200u);
            const double high = peak(p);
            ASSERT_GT(high, 0.1) << f.name << " sounds";
            const long n = static_cast<long>(p.size());
            const long margin = 8; // the few samples around each end
            const double inner = kink(p, n / 4, n / 2);
            const std::string where = std::string(f.name) + " " + std::to_string(testCase.midi);
            EXPECT_LT(std::abs(p.front()), 0.01 * high) << where;
            EXPECT_LT(std::abs(p.back()), 0.01 * high) << where;
            EXPECT_LE(kink(p, -2, margin), inner) << where << ": the start clicks";
            EXPECT_LE(kink(p, n - margin, n + 2), inner) << where << ": the end clicks";
        }
    }
}

TEST(Synthesizer, NoteSoundsAtItsPitch) {
    const Synthesizer synth(kRate);
    // The strongest semitone from an octave below to an octave above is the note itself.
    const int notes[] = {43, 57, 69, 79};
    for (const NamedTimbre& f : allTimbres()) {
        for (int midi : notes) {
            const std::vector<float> p = synth.tone(pitch::hz(midi), 0.6, f.timbre);
            const std::size_t from = kRate / 20, to = kRate / 2;
            EXPECT_EQ(pitch::strongestSemitone(p, from, to, midi - 12, midi + 12, kRate), midi)
                << f.name << " " << midi;
        }
    }
}

TEST(Synthesizer, StruckNotesDieAwayAndHeldOnesStay) {
    const Synthesizer synth(kRate);
    // Loudness as the root mean square over 0.8 s, long enough to span the chorus's slowest
    // beat (5 cents at 440 Hz beat 1.3 times a second).
    auto levelAt = [&](const std::vector<float>& p, double second) {
        const std::size_t from = static_cast<std::size_t>(second * kRate);
        double sum = 0.0;
        for (std::size_t i = from; i < from + kRate * 8 / 10; ++i)
            sum += static_cast<double>(p[i]) * p[i];
        return std::sqrt(sum / (kRate * 8 / 10));
    };
    const std::vector<float> celesta = synth.tone(440.0, 2.0, Timbre::celesta());
    EXPECT_LT(levelAt(celesta, 1.2), 0.5 * levelAt(celesta, 0.1)) << "a struck bar fades while held";
    const std::vector<float> organ = synth.tone(440.0, 2.0, Timbre::organ());
    EXPECT_NEAR(levelAt(organ, 1.2), levelAt(organ, 0.2), 0.05 * levelAt(organ, 0.2)) << "an organ holds";
}

TEST(Synthesizer, NotesLandOnTheirBeats) {
    // 120 beats a minute: a beat is half a second. A4 then E5, one beat each, after a rest
    // of two beats; played broader by 1.5 the same line takes three beats' time.
    struct Case {
        double stretch;
        double a4From, e5From; // seconds
    };
    const Case cases[] = {{1.0, 1.0, 1.5}, {1.5, 1.5, 2.25}};
    for (const Case& f : cases) {
        Score p(120, 4);
        p.add({{"-", 2}, {"A4", 1}, {"E5", 1}}, 0.0, Timbre::organ(), 1.f, f.stretch);
        const SampleTrack track = Synthesizer(kRate).play(p, 0.5);
        EXPECT_NEAR(track.seconds(), 2.0 * f.stretch + 0.5, 1e-3) << "four beats and the tail";
        std::vector<float> mono(track.length());
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = track.sample(i, 0);
        const std::size_t a4 = static_cast<std::size_t>(f.a4From * kRate);
        const std::size_t e5 = static_cast<std::size_t>(f.e5From * kRate);
        EXPECT_EQ(peak(std::vector<float>(mono.begin(), mono.begin() + a4 - 1)), 0.0)
            << f.stretch << ": silent before A4";
        EXPECT_GT(peak(std::vector<float>(mono.begin() + a4, mono.begin() + a4 + kRate / 5)), 0.1);
        EXPECT_EQ(pitch::strongestSemitone(mono, a4 + kRate / 10, a4 + kRate * 4 / 10, 60, 84, kRate), 69)
            << f.stretch;
        EXPECT_EQ(pitch::strongestSemitone(mono, e5 + kRate / 10, e5 + kRate * 4 / 10, 60, 84, kRate), 76)
            << f.stretch;
    }
}

TEST(Synthesizer, ChordNamesSoundTogether) {
    Score p(60, 4);
    p.add({{"C4 E4 G4", 1}}, 0.0, Timbre::organ(), 1.f);
    const SampleTrack track = Synthesizer(kRate).play(p, 0.0);
    std::vector<float> mono(track.length());
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = track.sample(i, 0);
    const double c = pitch::strength(mono, kRate / 5, kRate * 4 / 5, pitch::hz(60), kRate);
    for (int midi : {64, 67})
        EXPECT_NEAR(pitch::strength(mono, kRate / 5, kRate * 4 / 5, pitch::hz(midi), kRate), c, 0.1 * c)
            << midi;
    EXPECT_LT(pitch::strength(mono, kRate / 5, kRate * 4 / 5, pitch::hz(62), kRate), 0.1 * c)
        << "D is not in the chord";
}

TEST(Synthesizer, EchoAddsATailWithoutAStep) {
    // A single short note: after it has ended the dry track is silent, the room still rings,
    // softer than the note, and fades; nowhere does the echo jump.
    Score p(60, 4);
    p.add({{"A4", 0.3}}, 0.0, Timbre::celesta(), 1.f);
    const SampleTrack dry = Synthesizer(kRate).play(p, 1.7);
    const SampleTrack wet = Synthesizer::withReverb(dry, 0.3f);
    ASSERT_EQ(wet.length(), dry.length());
    double dryPeak = 0.0, tail = 0.0, later = 0.0, dryStep = 0.0, wetStep = 0.0;
    for (std::size_t i = 1; i < wet.length(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        dryPeak = std::max(dryPeak, static_cast<double>(std::abs(dry.sample(i, 0))));
        if (t > 0.6 && t < 0.8)
            tail = std::max(tail, static_cast<double>(std::abs(wet.sample(i, 0))));
        if (t > 1.8)
            later = std::max(later, static_cast<double>(std::abs(wet.sample(i, 0))));
        dryStep = std::max(dryStep, static_cast<double>(std::abs(dry.sample(i, 0) - dry.sample(i - 1, 0))));
        wetStep = std::max(wetStep, static_cast<double>(std::abs(wet.sample(i, 0) - wet.sample(i - 1, 0))));
    }
    EXPECT_GT(tail, 0.01 * dryPeak) << "the room rings on after the note";
    EXPECT_LT(tail, 0.5 * dryPeak);
    EXPECT_LT(later, 0.5 * tail) << "and dies away";
    EXPECT_LT(wetStep, 1.5 * dryStep) << "no step in the echo";
}
