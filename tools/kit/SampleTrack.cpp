#include "SampleTrack.hpp"

#include "Files.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Stream serial of every ogg file the generator writes (see save).
constexpr unsigned kOggSeed = 6;

} // namespace

SampleTrack::SampleTrack(unsigned sampleRate, unsigned channels, double seconds)
    : m_sampleRate(sampleRate), m_channels(std::max(1u, channels)),
      m_samples(static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate)) * m_channels,
                0.f) {}

void SampleTrack::mix(const std::vector<float>& voice, double at, float volume, float pan) {
    const long long start = std::llround(at * m_sampleRate);
    // Equal-power pan: the two gains' squares add up to one.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * static_cast<float>(sound::kTwoPi / 8.0);
    const float left = std::cos(angle) * volume;
    const float right = std::sin(angle) * volume;
    const long long n = static_cast<long long>(length());
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const long long position = start + static_cast<long long>(i);
        if (position < 0)
            continue;
        if (position >= n)
            break;
        const std::size_t k = static_cast<std::size_t>(position) * m_channels;
        if (m_channels == 1) {
            m_samples[k] += voice[i] * volume;
        } else {
            m_samples[k] += voice[i] * left;
            m_samples[k + 1] += voice[i] * right;
        }
    }
}

void SampleTrack::normalise(float peak) {
    float largest = 0.f;
    for (float p : m_samples)
        largest = std::max(largest, std::abs(p));
    if (largest <= 0.f)
        return;
    const float factor = peak / largest;
    for (float& p : m_samples)
        p *= factor;
}

void SampleTrack::fade(double fadeIn, double fadeOut) {
    const std::size_t n = length();
    const std::size_t in = std::min(n, static_cast<std::size_t>(fadeIn * m_sampleRate));
    const std::size_t out = std::min(n, static_cast<std::size_t>(fadeOut * m_sampleRate));
    auto curve = [](double t) {
        return static_cast<float>(0.5 - 0.5 * std::cos(t * sound::kTwoPi * 0.5));
    };
    for (std::size_t i = 0; i < in; ++i)
        for (unsigned k = 0; k < m_channels; ++k)
            m_samples[i * m_channels + k] *= curve(static_cast<double>(i) / in);
    for (std::size_t i = 0; i < out; ++i)
        for (unsigned k = 0; k < m_channels; ++k)
            m_samples[(n - 1 - i) * m_channels + k] *= curve(static_cast<double>(i) / out);
}

std::vector<sf::Int16> SampleTrack::asInt16() const {
    std::vector<sf::Int16> whole(m_samples.size());
    for (std::size_t i = 0; i < m_samples.size(); ++i)
        whole[i] = static_cast<sf::Int16>(std::lround(std::clamp(m_samples[i], -1.f, 1.f) * 32767.f));
    return whole;
}

bool SampleTrack::save(const std::string& path) const {
    const std::string temporary = temporaryName(path);
    const std::vector<sf::Int16> whole = asInt16();
    {
        std::srand(kOggSeed);
        sf::OutputSoundFile file;
        if (!file.openFromFile(temporary, m_sampleRate, m_channels))
            return false;
        file.write(whole.data(), whole.size());
    } // closing writes the last pages
    return renameOnto(temporary, path);
}

namespace sound {

std::vector<float> sine(double hz, double seconds, unsigned sampleRate, double phase) {
    std::vector<float> voice(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate));
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] = static_cast<float>(std::sin(kTwoPi * hz * static_cast<double>(i) / sampleRate + phase));
    return voice;
}

float strike(double t, double attack, double decay) {
    if (t < 0.0)
        return 0.f;
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(kTwoPi * 0.5 * t / attack) : 1.0;
    const double falloff = t > attack ? std::exp(-(t - attack) / decay) : 1.0;
    return static_cast<float>(rise * falloff);
}

std::vector<float> noise(double seconds, unsigned sampleRate, std::uint32_t seed) {
    std::vector<float> voice(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate));
    std::uint32_t x = seed ? seed : 1u;
    for (float& p : voice) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        p = static_cast<float>(x) / 2147483648.f - 1.f;
    }
    return voice;
}

void lowPass(std::vector<float>& voice, double cutoffHz, unsigned sampleRate) {
    const float a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate));
    float y = 0.f;
    for (float& p : voice) {
        y += a * (p - y);
        p = y;
    }
}

void highPass(std::vector<float>& voice, double cutoffHz, unsigned sampleRate) {
    const float a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate));
    float low = 0.f;
    for (float& p : voice) {
        low += a * (p - low);
        p -= low;
    }
}

int largestStep(const std::vector<sf::Int16>& samples, unsigned channels) {
    int largest = 0;
    for (std::size_t i = channels; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    return largest;
}

} // namespace sound
