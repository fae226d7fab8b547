#pragma once

#include <cstdint>

// Smooth value noise on an integer lattice with a fixed seed: wood grain, felt fibres and
// paper stay the same from one run of the generator to the next.
class Rauschen {
public:
    explicit Rauschen(std::uint32_t saat) : m_saat(saat) {}

    // 0..1, smooth between lattice points one unit apart.
    float wert(float x, float y) const;
    // Several octaves added up, each twice as fine and half as strong; 0..1.
    float schichten(float x, float y, int oktaven) const;
    // Rough hash of a lattice point, 0..1: for scattering dots.
    float zufall(int x, int y) const;

private:
    std::uint32_t m_saat;
};
