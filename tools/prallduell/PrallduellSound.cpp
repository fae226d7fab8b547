#include "PrallduellSound.hpp"

#include "Files.hpp"

#include <cmath>
#include <vector>

namespace prallduell {

namespace {

constexpr float kPeak = 0.8f; // peak level of every sound, with room below clipping

// One partial of a struck sound: its frequency as a multiple of the base, its share and how
// fast it dies away compared with the whole (higher ones fade sooner, as in wood and metal).
struct Partial {
    double multiple;
    double share;
    double decay; // factor on the sound's decay time
};

// A struck sound: partials over one base whose pitch may fall from start by the factor
// glide within its first glideTime seconds (a knock on wood drops a little as it sounds).
std::vector<float> struck(double baseHz, const std::vector<Partial>& parts, double attack, double decay,
                          double seconds, double glide = 1.0, double glideTime = 0.05) {
    const std::size_t n = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<float> voice(n, 0.f);
    for (const Partial& part : parts) {
        double phase = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double arc = std::min(1.0, t / glideTime);
            const double hz = baseHz * part.multiple * (glide + (1.0 - glide) * (1.0 - arc));
            phase += sound::kTwoPi * hz / kSampleRate;
            voice[i] += static_cast<float>(part.share * std::sin(phase)) *
                        sound::strike(t, attack, decay * part.decay);
        }
    }
    return voice;
}

// A short puff of filtered noise: the contact of ball and wall or paddle.
std::vector<float> attackNoise(double seconds, double lowHz, double highHz, double decay,
                               std::uint32_t seed) {
    std::vector<float> voice = sound::noise(seconds, kSampleRate, seed);
    sound::lowPass(voice, lowHz, kSampleRate);
    sound::highPass(voice, highHz, kSampleRate);
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] *= sound::strike(static_cast<double>(i) / kSampleRate, 0.001, decay);
    return voice;
}

float pan(Side side) {
    switch (side) {
    case Side::Left:
        return -kSide;
    case Side::Right:
        return kSide;
    default:
        return 0.f;
    }
}

SampleTrack finished(SampleTrack track, double out) {
    track.normalise(kPeak);
    track.fade(0.002, out);
    return track;
}

} // namespace

SampleTrack tock(Side side) {
    // The side walls cost points: a deeper, duller knock than the top and bottom.
    const bool wall = side != Side::Centre;
    const double seconds = wall ? 0.26 : 0.14;
    SampleTrack track(kSampleRate, 2, seconds);
    const std::vector<Partial> wood = {{1.0, 1.0, 1.0}, {2.32, 0.35, 0.5}, {4.1, 0.12, 0.3}};
    track.mix(struck(wall ? 150.0 : 420.0, wood, 0.001, wall ? 0.06 : 0.03, seconds, 0.8, 0.04), 0.0, 1.f,
              pan(side));
    track.mix(attackNoise(0.05, wall ? 1200.0 : 3000.0, 200.0, 0.006, wall ? 11u : 12u), 0.0, 0.5f,
              pan(side));
    return finished(std::move(track), wall ? 0.08 : 0.05);
}

SampleTrack tick(Side side) {
    SampleTrack track(kSampleRate, 2, 0.12);
    const std::vector<Partial> bright = {{1.0, 1.0, 1.0}, {2.0, 0.4, 0.6}, {3.01, 0.2, 0.4}};
    track.mix(struck(1250.0, bright, 0.0008, 0.022, 0.12, 1.04, 0.02), 0.0, 1.f, pan(side));
    // The same puff on both sides: the left and the right tick differ only in where they sound.
    track.mix(attackNoise(0.03, 5000.0, 1500.0, 0.004, 21u), 0.0, 0.3f, pan(side));
    return finished(std::move(track), 0.04);
}

SampleTrack ting(Side side) {
    // A small bell: inharmonic partials that ring on, the left one a fourth below the right.
    const double ground = side == Side::Left ? 988.0 : 1318.5;
    SampleTrack track(kSampleRate, 2, 0.8);
    const std::vector<Partial> bell = {
        {1.0, 1.0, 1.0}, {2.76, 0.45, 0.55}, {5.40, 0.2, 0.3}, {0.5, 0.15, 1.2}};
    track.mix(struck(ground, bell, 0.002, 0.22, 0.8), 0.0, 1.f, pan(side));
    return finished(std::move(track), 0.2);
}

SampleTrack dong() {
    // Low and round, with a slow beat from two close partials.
    SampleTrack track(kSampleRate, 2, 1.3);
    const std::vector<Partial> gong = {
        {1.0, 1.0, 1.0}, {1.006, 0.6, 1.0}, {2.0, 0.35, 0.6}, {2.76, 0.25, 0.45}, {4.07, 0.1, 0.3}};
    track.mix(struck(196.0, gong, 0.004, 0.38, 1.3, 1.02, 0.1), 0.0, 1.f, 0.f);
    return finished(std::move(track), 0.35);
}

bool writeSounds(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Prallduell/Sound";
    return makeFolder(folder) && tock(Side::Centre).save(folder + "/Tock.wav") &&
           tock(Side::Left).save(folder + "/TockL.wav") && tock(Side::Right).save(folder + "/TockR.wav") &&
           tick(Side::Left).save(folder + "/TickL.wav") && tick(Side::Right).save(folder + "/TickR.wav") &&
           ting(Side::Left).save(folder + "/TingL.wav") && ting(Side::Right).save(folder + "/TingR.wav") &&
           dong().save(folder + "/Dong.wav");
}

} // namespace prallduell
