#pragma once

#include "Klang.hpp"
#include "Klangfarbe.hpp"
#include "Partitur.hpp"

#include <vector>

// Plays a score into a sample track: every note of every voice is built from its timbre's
// partials, shaped so that it rises from silence and falls back to it, and mixed in at its
// beat; a small room's echo then softens the whole, as a hall would.
class Synthesizer {
public:
    explicit Synthesizer(unsigned abtastrate);

    unsigned abtastrate() const { return m_abtastrate; }

    // One note of frequency hz, held for dauer seconds and then released over the timbre's
    // ausklang, so the voice is that much longer. Its first and last samples are silent.
    std::vector<float> ton(double hz, double dauer, const Klangfarbe& farbe) const;

    // Every voice of the score in a mono track, nachklang seconds longer than the last beat
    // so that the releases and the echo can die away. Not yet levelled or faded.
    Tonspur spielen(const Partitur& partitur, double nachklang) const;

    // A small room: four damped feedback delays side by side and two all-passes after them
    // (the classic Schroeder reverb), whose echo is mixed in at the share anteil. Delays are
    // a few hundredths of a second, so the echo blurs notes together instead of repeating them.
    // Mono: a new track of the same length from the dry track's first channel.
    static Tonspur mitHall(const Tonspur& trocken, float anteil);

private:
    unsigned m_abtastrate;
};
