#include "Score.hpp"

#include <algorithm>

Score::Score(double beatsPerMinute, int beatsPerBar)
    : m_tempo(beatsPerMinute), m_beatsPerBar(std::max(1, beatsPerBar)) {}

void Score::add(const std::vector<Note>& notes, double fromBeat, const Timbre& timbre, float volume,
                double stretch) {
    m_entries.push_back({notes, fromBeat, timbre, volume, stretch});
}

double Score::end() const {
    double end = 0.0;
    for (const Entry& e : m_entries)
        end = std::max(end, e.fromBeat + e.stretch * notes::length(e.notes));
    return end;
}
