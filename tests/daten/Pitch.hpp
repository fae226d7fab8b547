#pragma once

// Which pitch sounds in a stretch of samples: the level of single frequencies (Goertzel's
// filter under a Hann window), and the strongest of a range of semitones. Frequencies are
// computed here from A4 = 440 Hz, not taken from the code under test.

#include <cmath>
#include <cstddef>
#include <vector>

namespace pitch {

inline double hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Level of the frequency f in samples [from, to), as the amplitude of a sine of that
// frequency (about 0.5 times it under the window).
inline double strength(const std::vector<float>& p, std::size_t from, std::size_t to, double f,
                       unsigned rate) {
    constexpr double kTwoPi = 6.283185307179586;
    to = std::min(to, p.size());
    if (to <= from + 1)
        return 0.0;
    const std::size_t n = to - from;
    const double k = 2.0 * std::cos(kTwoPi * f / rate);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double window = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / (n - 1));
        const double s = p[from + i] * window + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return 2.0 * std::sqrt(std::max(0.0, power)) / n;
}

// The MIDI number in [lowest, highest] whose frequency is strongest in [from, to).
inline int strongestSemitone(const std::vector<float>& p, std::size_t from, std::size_t to, int lowest,
                             int highest, unsigned rate) {
    int best = lowest;
    double bestStrength = -1.0;
    for (int m = lowest; m <= highest; ++m) {
        const double s = strength(p, from, to, hz(m), rate);
        if (s > bestStrength) {
            bestStrength = s;
            best = m;
        }
    }
    return best;
}

} // namespace pitch
