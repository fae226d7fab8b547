#include "Rauschen.hpp"

#include <cmath>

namespace {

float glatt(float t) {
    return t * t * (3.f - 2.f * t);
}

} // namespace

float Rauschen::zufall(int x, int y) const {
    std::uint32_t h = m_saat;
    h ^= static_cast<std::uint32_t>(x) * 0x27d4eb2dU;
    h = (h ^ (h >> 15)) * 0x85ebca6bU;
    h ^= static_cast<std::uint32_t>(y) * 0x165667b1U;
    h = (h ^ (h >> 13)) * 0xc2b2ae35U;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffU) / static_cast<float>(0xffffffU);
}

float Rauschen::wert(float x, float y) const {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = glatt(x - fx);
    const float ty = glatt(y - fy);
    const float a = zufall(ix, iy);
    const float b = zufall(ix + 1, iy);
    const float c = zufall(ix, iy + 1);
    const float d = zufall(ix + 1, iy + 1);
    const float oben = a + (b - a) * tx;
    const float unten = c + (d - c) * tx;
    return oben + (unten - oben) * ty;
}

float Rauschen::schichten(float x, float y, int oktaven) const {
    float summe = 0.f;
    float gewicht = 1.f;
    float gesamt = 0.f;
    float f = 1.f;
    for (int i = 0; i < oktaven; ++i) {
        // Each octave shifted so their lattices do not line up.
        summe += gewicht * wert(x * f + 17.3f * i, y * f - 9.1f * i);
        gesamt += gewicht;
        gewicht *= 0.5f;
        f *= 2.f;
    }
    return summe / gesamt;
}
