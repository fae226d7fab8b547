#pragma once

// Which pitch sounds in a stretch of samples: the level of single frequencies (Goertzel's
// filter under a Hann window), and the strongest of a range of semitones. Frequencies are
// computed here from A4 = 440 Hz, not taken from the code under test.

#include <cmath>
#include <cstddef>
#include <vector>

namespace tonhoehe {

inline double hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Level of the frequency f in samples [von, bis), as the amplitude of a sine of that
// frequency (about 0.5 times it under the window).
inline double staerke(const std::vector<float>& p, std::size_t von, std::size_t bis, double f,
                      unsigned rate) {
    constexpr double kZweiPi = 6.283185307179586;
    bis = std::min(bis, p.size());
    if (bis <= von + 1)
        return 0.0;
    const std::size_t n = bis - von;
    const double k = 2.0 * std::cos(kZweiPi * f / rate);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double fenster = 0.5 - 0.5 * std::cos(kZweiPi * static_cast<double>(i) / (n - 1));
        const double s = p[von + i] * fenster + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double leistung = s1 * s1 + s2 * s2 - k * s1 * s2;
    return 2.0 * std::sqrt(std::max(0.0, leistung)) / n;
}

// The MIDI number in [tiefste, hoechste] whose frequency is strongest in [von, bis).
inline int staerksterHalbton(const std::vector<float>& p, std::size_t von, std::size_t bis, int tiefste,
                             int hoechste, unsigned rate) {
    int beste = tiefste;
    double besteStaerke = -1.0;
    for (int m = tiefste; m <= hoechste; ++m) {
        const double s = staerke(p, von, bis, hz(m), rate);
        if (s > besteStaerke) {
            besteStaerke = s;
            beste = m;
        }
    }
    return beste;
}

} // namespace tonhoehe
