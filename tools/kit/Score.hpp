#pragma once

#include "Note.hpp"
#include "Timbre.hpp"

#include <vector>

// A piece of music as the synthesizer reads it: a tempo, a metre and entries of voices,
// each a line of notes that starts at a beat and sounds in a timbre at a level.
class Score {
public:
    struct Entry {
        std::vector<Note> notes;
        double fromBeat;
        Timbre timbre;
        float volume;
        // Beats of this entry last this many beats of the score: above 1 a line is played
        // broader, as the last line of a song often is.
        double stretch;
    };

    // Beats per minute and beats per bar (a note on the first beat of a bar is leant on a
    // little, as a player would).
    Score(double beatsPerMinute, int beatsPerBar);

    void add(const std::vector<Note>& notes, double fromBeat, const Timbre& timbre, float volume,
             double stretch = 1.0);

    double tempo() const { return m_tempo; }
    int beatsPerBar() const { return m_beatsPerBar; }
    double seconds(double beat) const { return beat * 60.0 / m_tempo; }
    // The beat after the last note of any voice.
    double end() const;
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    double m_tempo;
    int m_beatsPerBar;
    std::vector<Entry> m_entries;
};
