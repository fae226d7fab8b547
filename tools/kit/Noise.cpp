#include "Noise.hpp"

#include <cmath>

namespace {

float smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

} // namespace

float Noise::random(int x, int y) const {
    std::uint32_t h = m_seed;
    h ^= static_cast<std::uint32_t>(x) * 0x27d4eb2dU;
    h = (h ^ (h >> 15)) * 0x85ebca6bU;
    h ^= static_cast<std::uint32_t>(y) * 0x165667b1U;
    h = (h ^ (h >> 13)) * 0xc2b2ae35U;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffU) / static_cast<float>(0xffffffU);
}

float Noise::value(float x, float y) const {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = smooth(x - fx);
    const float ty = smooth(y - fy);
    const float a = random(ix, iy);
    const float b = random(ix + 1, iy);
    const float c = random(ix, iy + 1);
    const float d = random(ix + 1, iy + 1);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::layered(float x, float y, int octaves) const {
    float sum = 0.f;
    float weight = 1.f;
    float total = 0.f;
    float f = 1.f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave shifted so their lattices do not line up.
        sum += weight * value(x * f + 17.3f * i, y * f - 9.1f * i);
        total += weight;
        weight *= 0.5f;
        f *= 2.f;
    }
    return sum / total;
}
