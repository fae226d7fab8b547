#include "Synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Partials at or above this share of the sample rate are left out: they would fold back
// as tones that do not belong to the note.
constexpr double kUpperLimit = 0.45;
// Share of a partial's level that its detuned twin takes.
constexpr double kTwinShare = 0.25;
// Middle C, the pitch at which a timbre's decay times hold as written.
constexpr double kReferenceHz = 261.63;

// How much a note is leant on: a little on the first beat of a bar, a little less on a
// note between the beats, so a line breathes in its metre.
constexpr float kBarAccent = 1.12f;
constexpr float kBeatAccent = 0.9f;

// The room (see withReverb): delays in samples at 22050 Hz, scaled for other rates. Primes, so
// the echoes of the four combs never coincide and ring as one pitch.
constexpr int kCombDelay[] = {557, 593, 641, 677};
constexpr int kAllPassDelay[] = {277, 113};
constexpr float kCombFeedback = 0.84f; // echo fades to a thousandth in about a second
constexpr float kCombDamping = 0.3f;   // each echo a little duller than the one before
constexpr float kAllPassFeedback = 0.5f;
constexpr float kInput = 0.15f; // each comb rings about six times its input

float attackEnvelope(std::size_t i, std::size_t n) {
    if (i >= n)
        return 1.f;
    return static_cast<float>(0.5 - 0.5 * std::cos(sound::kTwoPi * 0.5 * static_cast<double>(i) / n));
}

float accent(double beat, int beatsPerBar) {
    constexpr double kEpsilon = 1e-6;
    const double inBar = std::fmod(beat, beatsPerBar);
    if (inBar < kEpsilon || inBar > beatsPerBar - kEpsilon)
        return kBarAccent;
    const double inBeat = inBar - std::floor(inBar + kEpsilon);
    if (inBeat > kEpsilon && inBeat < 1.0 - kEpsilon)
        return kBeatAccent;
    return 1.f;
}

std::vector<double> frequencies(const std::string& pitch) {
    std::vector<double> hz;
    std::istringstream names(pitch);
    std::string name;
    while (names >> name) {
        const double f = notes::frequency(name);
        if (f > 0.0)
            hz.push_back(f);
    }
    return hz;
}

// A delay line that feeds back through a gentle low-pass: one of the room's walls.
class Comb {
public:
    explicit Comb(std::size_t length) : m_buffer(std::max<std::size_t>(1, length), 0.f) {}
    float step(float input) {
        const float out = m_buffer[m_position];
        m_filtered = out * (1.f - kCombDamping) + m_filtered * kCombDamping;
        m_buffer[m_position] = input + m_filtered * kCombFeedback;
        m_position = (m_position + 1) % m_buffer.size();
        return out;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_position = 0;
    float m_filtered = 0.f;
};

// A delay line that passes every frequency at the same level but smears it in time.
class Allpass {
public:
    explicit Allpass(std::size_t length) : m_buffer(std::max<std::size_t>(1, length), 0.f) {}
    float step(float input) {
        const float delayed = m_buffer[m_position];
        m_buffer[m_position] = input + delayed * kAllPassFeedback;
        m_position = (m_position + 1) % m_buffer.size();
        return delayed - input;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_position = 0;
};

} // namespace

Synthesizer::Synthesizer(unsigned sampleRate) : m_sampleRate(std::max(1u, sampleRate)) {}

std::vector<float> Synthesizer::tone(double hz, double duration, const Timbre& timbre) const {
    const double rate = m_sampleRate;
    const std::size_t held = static_cast<std::size_t>(std::lround(std::max(0.0, duration) * rate));
    const std::size_t release = std::max<std::size_t>(1, std::lround(timbre.release * rate));
    const std::size_t attack = static_cast<std::size_t>(std::lround(timbre.attack * rate));
    const std::size_t n = held + release;
    std::vector<float> voice(n, 0.f);
    if (hz <= 0.0)
        return voice;

    // The loudness over time every partial shares: rise, hold, raised-cosine release.
    std::vector<float> envelope(n);
    for (std::size_t i = 0; i < n; ++i) {
        float h = attackEnvelope(i, attack);
        if (i >= held)
            h *= static_cast<float>(
                0.5 + 0.5 * std::cos(sound::kTwoPi * 0.5 * static_cast<double>(i - held + 1) / release));
        envelope[i] = h;
    }

    const double decayScale = std::pow(kReferenceHz / hz, timbre.highDamping);
    const double twin = std::pow(2.0, timbre.detune / 1200.0);
    for (const Timbre::Partial& t : timbre.partials) {
        const double ground = hz * t.multiple;
        // The partial and, when there is a chorus, a softer twin a little sharp of it: the
        // two beat slowly, but the level never drops below what the louder one gives.
        const int twins = timbre.detune > 0.0 ? 2 : 1;
        for (int z = 0; z < twins; ++z) {
            const double f = z == 0 ? ground : ground * twin;
            if (f >= kUpperLimit * rate)
                continue;
            // A rotating pointer instead of a sine per sample: the same wave, far cheaper.
            const double w = sound::kTwoPi * f / rate;
            const double cw = std::cos(w), sw = std::sin(w);
            double re = 1.0, im = 0.0;
            double level = t.share * (twins == 1 ? 1.0 : z == 0 ? 1.0 - kTwinShare : kTwinShare);
            const double falloff = t.decay > 0.0 ? std::exp(-1.0 / (t.decay * decayScale * rate)) : 1.0;
            for (std::size_t i = 0; i < n; ++i) {
                voice[i] += static_cast<float>(level * im) * envelope[i];
                const double newRe = re * cw - im * sw;
                im = im * cw + re * sw;
                re = newRe;
                level *= falloff;
            }
        }
    }
    return voice;
}

SampleTrack Synthesizer::play(const Score& score, double tail) const {
    SampleTrack track(m_sampleRate, 1, score.seconds(score.end()) + tail);
    for (const Score::Entry& entry : score.entries()) {
        // Beats within the entry; the metre's accents follow them, the clock the broadened ones.
        double beat = 0.0;
        for (const Note& note : entry.notes) {
            const double duration = score.seconds(note.beats * entry.stretch);
            const double at = score.seconds(entry.fromBeat + beat * entry.stretch);
            const float level = entry.volume * accent(entry.fromBeat + beat, score.beatsPerBar());
            for (double hz : frequencies(note.pitch))
                track.mix(tone(hz, duration, entry.timbre), at, level);
            beat += note.beats;
        }
    }
    return track;
}

SampleTrack Synthesizer::withReverb(const SampleTrack& dry, float share) {
    const double scale = dry.sampleRate() / 22050.0;
    std::vector<Comb> combs;
    for (int v : kCombDelay)
        combs.emplace_back(static_cast<std::size_t>(std::lround(v * scale)));
    std::vector<Allpass> allPasses;
    for (int v : kAllPassDelay)
        allPasses.emplace_back(static_cast<std::size_t>(std::lround(v * scale)));
    // Mono: the first channel of the dry track, with its echo.
    std::vector<float> wet(dry.length());
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const float sample = dry.sample(i, 0);
        float echo = 0.f;
        for (Comb& comb : combs)
            echo += comb.step(sample * kInput);
        for (Allpass& a : allPasses)
            echo = a.step(echo);
        wet[i] = sample + echo * share;
    }
    SampleTrack track(dry.sampleRate(), 1, dry.seconds());
    track.mix(wet, 0.0);
    return track;
}
