#include "ZeigerkunstSound.hpp"

#include "Files.hpp"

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
struct Partial {
    unsigned multiple;
    double share;
};
constexpr Partial kPartials[] = {{1, 1.0}, {2, -0.3}, {3, -2.0 / 15.0}};

// Seed for the ogg writer: it takes its stream serial number from rand(), and a fixed
// serial keeps the file the same from run to run.
constexpr unsigned kOggSeed = 6;

// Ogg Vorbis is lossy: its error drifts slowly, so the decoded wave may end a few hundred
// steps away from where it begins, and the loop clicks. The error depends on the level in
// a way no formula gives, so the tone is encoded at slightly lower levels, one after
// another, until one decodes with a seam as smooth as the rest of the wave.
constexpr int kAttempts = 60;        // levels tried at most
constexpr double kLevelStep = 0.002; // each try 0.2 % softer than the one before

bool write(const std::string& path, const std::vector<sf::Int16>& samples) {
    // Written straight to the file, without a sound device (the generator also runs where
    // there is none).
    std::srand(kOggSeed);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, kSampleRate, 1))
        return false;
    file.write(samples.data(), samples.size());
    return true; // closing the file flushes the last ogg pages
}

std::vector<sf::Int16> atLevel(const std::vector<sf::Int16>& ideal, double level) {
    std::vector<sf::Int16> samples(ideal.size());
    for (std::size_t i = 0; i < ideal.size(); ++i)
        samples[i] = static_cast<sf::Int16>(std::lround(ideal[i] * level));
    return samples;
}

std::vector<sf::Int16> read(const std::string& path) {
    sf::InputSoundFile file;
    if (!file.openFromFile(path))
        return {};
    std::vector<sf::Int16> samples(static_cast<std::size_t>(file.getSampleCount()));
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    return samples;
}

} // namespace

int seamBend(const std::vector<sf::Int16>& p) {
    const std::size_t n = p.size();
    if (n < 3)
        return 0;
    auto at = [&](std::size_t i) {
        return static_cast<int>(p[i % n]);
    };
    return std::max(std::abs(at(0) - 2 * at(n - 1) + at(n - 2)), std::abs(at(1) - 2 * at(0) + at(n - 1)));
}

int largestBend(const std::vector<sf::Int16>& p) {
    int largest = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        largest = std::max(largest, std::abs(p[i + 1] - 2 * p[i] + p[i - 1]));
    return largest;
}

std::vector<sf::Int16> toneSamples() {
    constexpr double kTwoPi = 6.283185307179586;
    // The highest point of the sum, found by sampling one period finely, so kVolume is
    // the true peak.
    double peak = 0.0;
    for (int i = 0; i < 10000; ++i) {
        double value = 0.0;
        for (const Partial& t : kPartials)
            value += t.share * std::sin(kTwoPi * t.multiple * i / 10000.0);
        peak = std::max(peak, std::abs(value));
    }
    std::vector<sf::Int16> samples(kLength);
    for (unsigned i = 0; i < kLength; ++i) {
        double value = 0.0;
        for (const Partial& t : kPartials) {
            // Phase by whole-number arithmetic, so the last sample leads exactly into the first.
            const unsigned long long step = static_cast<unsigned long long>(i) * kFundamental * t.multiple;
            const double phase = static_cast<double>(step % kSampleRate) / kSampleRate;
            value += t.share * std::sin(kTwoPi * phase);
        }
        samples[i] = static_cast<sf::Int16>(std::lround(value / peak * kVolume * 32767.0));
    }
    return samples;
}

bool writeSounds(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Zeigerkunst";
    if (!makeFolder(folder))
        return false;
    const std::vector<sf::Int16> ideal = toneSamples();
    const std::string target = folder + "/Tuuuut.ogg";
    const std::string temporary = temporaryName(target);
    double bestLevel = 1.0;
    int bestSeam = -1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const double level = 1.0 - kLevelStep * attempt;
        if (!write(temporary, atLevel(ideal, level))) {
            std::remove(temporary.c_str());
            return false;
        }
        const std::vector<sf::Int16> readBack = read(temporary);
        const int seam = seamBend(readBack);
        if (bestSeam < 0 || seam < bestSeam) {
            bestSeam = seam;
            bestLevel = level;
        }
        if (readBack.size() == ideal.size() && seam <= largestBend(readBack))
            return renameOnto(temporary, target);
    }
    // No level closed the seam: keep the smoothest one.
    if (!write(temporary, atLevel(ideal, bestLevel))) {
        std::remove(temporary.c_str());
        return false;
    }
    return renameOnto(temporary, target);
}

} // namespace zeigerkunst
