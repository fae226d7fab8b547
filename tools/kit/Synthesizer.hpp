#pragma once

#include "SampleTrack.hpp"
#include "Score.hpp"
#include "Timbre.hpp"

#include <vector>

// Plays a score into a sample track: every note of every voice is built from its timbre's
// partials, shaped so that it rises from silence and falls back to it, and mixed in at its
// beat; a small room's echo then softens the whole, as a hall would.
class Synthesizer {
public:
    explicit Synthesizer(unsigned sampleRate);

    unsigned sampleRate() const { return m_sampleRate; }

    // One note of frequency hz, held for duration seconds and then released over the timbre's
    // release, so the voice is that much longer. Its first and last samples are silent.
    std::vector<float> tone(double hz, double duration, const Timbre& timbre) const;

    // Every voice of the score in a mono track, tail seconds longer than the last beat
    // so that the releases and the echo can die away. Not yet levelled or faded.
    SampleTrack play(const Score& score, double tail) const;

    // A small room: four damped feedback delays side by side and two all-passes after them
    // (the classic Schroeder reverb), whose echo is mixed in at `share`. Delays are
    // a few hundredths of a second, so the echo blurs notes together instead of repeating them.
    // Mono: a new track of the same length from the dry track's first channel.
    static SampleTrack withReverb(const SampleTrack& dry, float share);

private:
    unsigned m_sampleRate;
};
