#pragma once

#include <vector>

// How an instrument of the synthesizer sounds: a few sine partials, each with its share of
// the level and its own time to die away, a gentle rise and a gentle release so that no
// note starts or stops on a step, and a slight detune that lets each partial beat softly
// against a twin (a chorus, which makes a plain sine sound warm rather than electronic).
struct Timbre {
    struct Partial {
        double multiple; // of the note's frequency; not whole for bells
        double share;    // share of the level
        double decay;    // seconds to fall to 1/e; 0 holds the level while the note lasts
    };

    std::vector<Partial> partials;
    double attack = 0.004; // seconds of the raised-cosine rise
    double release = 0.15; // seconds of the raised-cosine release after the note's end
    double detune = 0;     // cents: each partial has a softer twin this far sharp
    // Struck sounds die away faster high up, as a real bar or string does: decay times are
    // scaled by (261.6 Hz / frequency) to this power.
    double highDamping = 0.0;

    // Struck metal bars under felt hammers: a round tone that fades within a second or two.
    static Timbre celesta();
    // A small bell or glockenspiel bar: the bar's own partials (2.76, 5.40 and 8.93 times
    // the base) give the bright ring, and they fade quickly.
    static Timbre bell();
    // An electric piano: a soft tine with a short bright bite and a long round body.
    static Timbre epiano();
    // A soft organ for held chords: a few low partials, held, with a wide chorus.
    static Timbre organ();
    // A plucked round bass.
    static Timbre bass();
};
