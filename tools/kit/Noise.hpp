#pragma once

#include <cstdint>

// Smooth value noise on an integer lattice with a fixed seed: wood grain, felt fibres and
// paper stay the same from one run of the generator to the next.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}

    // 0..1, smooth between lattice points one unit apart.
    float value(float x, float y) const;
    // Several octaves added up, each twice as fine and half as strong; 0..1.
    float layered(float x, float y, int octaves) const;
    // Rough hash of a lattice point, 0..1: for scattering dots.
    float random(int x, int y) const;

private:
    std::uint32_t m_seed;
};
