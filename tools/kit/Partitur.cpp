#include "Partitur.hpp"

#include <algorithm>

Partitur::Partitur(double schlaegeProMinute, int taktSchlaege)
    : m_tempo(schlaegeProMinute), m_taktSchlaege(std::max(1, taktSchlaege)) {}

void Partitur::setzen(const std::vector<Note>& noten, double abSchlag, const Klangfarbe& farbe,
                      float lautstaerke, double dehnung) {
    m_einsaetze.push_back({noten, abSchlag, farbe, lautstaerke, dehnung});
}

double Partitur::ende() const {
    double ende = 0.0;
    for (const Einsatz& e : m_einsaetze)
        ende = std::max(ende, e.abSchlag + e.dehnung * noten::laenge(e.noten));
    return ende;
}
