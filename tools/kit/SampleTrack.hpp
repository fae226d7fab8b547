#pragma once

#include <SFML/Config.hpp>

#include <cstdint>
#include <string>
#include <vector>

// A sound being synthesised on the CPU: float samples in -1..1, channels interleaved. Voices
// are mixed into it one after another, then the whole is levelled, faded and saved, so every
// sound effect and song of the games goes through the same few steps.
class SampleTrack {
public:
    // An empty (silent) track of the given length.
    SampleTrack(unsigned sampleRate, unsigned channels, double seconds);

    unsigned sampleRate() const { return m_sampleRate; }
    unsigned channels() const { return m_channels; }
    // Samples per channel.
    std::size_t length() const { return m_samples.size() / m_channels; }
    double seconds() const { return static_cast<double>(length()) / m_sampleRate; }

    float sample(std::size_t position, unsigned channel) const {
        return m_samples[position * m_channels + channel];
    }
    const std::vector<float>& samples() const { return m_samples; }

    // Mixes a mono voice in, starting at second `at`; pan -1 is all left, +1 all right (equal
    // power, so a voice in the middle is as loud as one at the side). A mono track ignores
    // the pan. Whatever runs past the end is cut off.
    void mix(const std::vector<float>& voice, double at, float volume = 1.f, float pan = 0.f);

    // Scales the whole track so that its loudest sample reaches peak (0..1).
    void normalise(float peak);
    // Raised-cosine fade in and out, so the first and the last sample are zero: a sound that
    // starts or stops on a step clicks.
    void fade(double fadeIn, double fadeOut);

    // 16-bit samples, rounded and clipped.
    std::vector<sf::Int16> asInt16() const;
    // Writes a .wav or .ogg (by the extension) under a temporary name and renames it into
    // place. The ogg writer takes its stream serial from rand(), so it is fixed here first:
    // the same track gives the same bytes on every run.
    bool save(const std::string& path) const;

private:
    unsigned m_sampleRate;
    unsigned m_channels;
    std::vector<float> m_samples;
};

namespace sound {

constexpr double kTwoPi = 6.283185307179586;

// A voice of the given length that is a sine of a fixed frequency.
std::vector<float> sine(double hz, double seconds, unsigned sampleRate, double phase = 0.0);

// Loudness over time of a struck sound: a raised-cosine rise over attack seconds, then an
// exponential decay with the time constant decay (the level falls to 1/e after it).
float strike(double t, double attack, double decay);

// Repeatable white noise in -1..1 (a small xorshift generator with a fixed seed).
std::vector<float> noise(double seconds, unsigned sampleRate, std::uint32_t seed);

// One-pole filters, in place: lowPass keeps what is below cutoffHz, highPass what is above.
void lowPass(std::vector<float>& voice, double cutoffHz, unsigned sampleRate);
void highPass(std::vector<float>& voice, double cutoffHz, unsigned sampleRate);

// Largest step between neighbouring samples of one channel: a click shows as a step far
// larger than any the sound makes elsewhere.
int largestStep(const std::vector<sf::Int16>& samples, unsigned channels);

} // namespace sound
