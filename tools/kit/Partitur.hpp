#pragma once

#include "Klangfarbe.hpp"
#include "Note.hpp"

#include <vector>

// A piece of music as the synthesizer reads it: a tempo, a metre and entries of voices,
// each a line of notes that starts at a beat and sounds in a timbre at a level.
class Partitur {
public:
    struct Einsatz {
        std::vector<Note> noten;
        double abSchlag;
        Klangfarbe farbe;
        float lautstaerke;
        // Beats of this entry last this many beats of the score: above 1 a line is played
        // broader, as the last line of a song often is.
        double dehnung;
    };

    // Beats per minute and beats per bar (a note on the first beat of a bar is leant on a
    // little, as a player would).
    Partitur(double schlaegeProMinute, int taktSchlaege);

    void setzen(const std::vector<Note>& noten, double abSchlag, const Klangfarbe& farbe, float lautstaerke,
                double dehnung = 1.0);

    double tempo() const { return m_tempo; }
    int taktSchlaege() const { return m_taktSchlaege; }
    double sekunden(double schlag) const { return schlag * 60.0 / m_tempo; }
    // The beat after the last note of any voice.
    double ende() const;
    const std::vector<Einsatz>& einsaetze() const { return m_einsaetze; }

private:
    double m_tempo;
    int m_taktSchlaege;
    std::vector<Einsatz> m_einsaetze;
};
