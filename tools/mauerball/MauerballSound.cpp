// The brick game's three sounds, short and unlike each other: a dull knock for a window edge
// (and a brick), a bright springy "plong" for a paddle, and a rising sparkle for a brick
// that vanishes.

#include "MauerballData.hpp"

#include "Files.hpp"

#include <cmath>

namespace mauerball {

namespace {

constexpr float kPeak = 0.8f;     // loudest sample, clear of clipping
constexpr double kFadeIn = 0.002; // the fades that keep the ends from clicking
constexpr double kFadeOut = 0.02;

// A sine whose frequency glides from f0 to f1 over its length, shaped by a struck envelope.
std::vector<float> glide(double f0, double f1, double seconds, double attack, double decay) {
    const std::size_t n = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<float> voice(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += sound::kTwoPi * f / kSampleRate;
        voice[i] = static_cast<float>(std::sin(phase)) * sound::strike(t, attack, decay);
    }
    return voice;
}

// Noise filtered into a band, struck like the tones.
std::vector<float> noiseBurst(double seconds, double bottom, double top, double attack, double decay,
                              std::uint32_t seed) {
    std::vector<float> voice = sound::noise(seconds, kSampleRate, seed);
    sound::highPass(voice, bottom, kSampleRate);
    sound::lowPass(voice, top, kSampleRate);
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] *= sound::strike(static_cast<double>(i) / kSampleRate, attack, decay);
    return voice;
}

SampleTrack finished(SampleTrack track) {
    track.normalise(kPeak);
    track.fade(kFadeIn, kFadeOut);
    return track;
}

} // namespace

SampleTrack wallSound() {
    const double length = 0.16;
    SampleTrack track(kSampleRate, 1, length);
    // A wooden knock: a low body that drops a little, a short upper ring and the tap itself.
    track.mix(glide(190.0, 150.0, length, 0.002, 0.035), 0.0, 1.f);
    track.mix(glide(610.0, 560.0, length, 0.001, 0.012), 0.0, 0.35f);
    track.mix(noiseBurst(length, 300.0, 2500.0, 0.001, 0.006, 17u), 0.0, 0.6f);
    return finished(track);
}

SampleTrack paddleSound() {
    const double length = 0.3;
    SampleTrack track(kSampleRate, 1, length);
    // A springy rod: a bright tone that bends up at the strike, its octave and fifth above.
    track.mix(glide(520.0, 600.0, length, 0.003, 0.08), 0.0, 1.f);
    track.mix(glide(1040.0, 1200.0, length, 0.002, 0.045), 0.0, 0.4f);
    track.mix(glide(1560.0, 1800.0, length, 0.002, 0.025), 0.0, 0.2f);
    track.mix(glide(130.0, 110.0, length, 0.002, 0.03), 0.0, 0.5f);
    return finished(track);
}

SampleTrack vanishSound() {
    const double length = 0.45;
    SampleTrack track(kSampleRate, 1, length);
    // Three quick notes upwards (C, E, G of the sixth octave) and a shimmer over them.
    const double notes[] = {1046.5, 1318.5, 1568.0};
    for (int i = 0; i < 3; ++i) {
        const double at = 0.055 * i;
        track.mix(glide(notes[i], notes[i] * 1.01, length - at, 0.003, 0.07), at, 0.8f);
        track.mix(glide(notes[i] * 2.0, notes[i] * 2.02, length - at, 0.002, 0.03), at, 0.2f);
    }
    track.mix(noiseBurst(length, 5000.0, 12000.0, 0.02, 0.1, 23u), 0.0, 0.25f);
    return finished(track);
}

bool writeSounds(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Mauerball/Sound";
    if (!makeFolder(folder))
        return false;
    bool ok = wallSound().save(folder + "/Wand.wav");
    ok = paddleSound().save(folder + "/Schlaeger.wav") && ok;
    ok = vanishSound().save(folder + "/Verschwindet.wav") && ok;
    return ok;
}

} // namespace mauerball
