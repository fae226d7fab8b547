#include "WabenfallBilder.hpp"

#include "Rauschen.hpp"

#include <cmath>
#include <vector>

namespace wabenfall {

namespace {

constexpr float kB = static_cast<float>(kNachtBreite);
constexpr float kH = static_cast<float>(kNachtHoehe);
// Where the board lies (with a margin): nothing busy is painted there.
const Bereich kBrett{160.f, 150.f, 640.f, 545.f};

bool imBrett(Punkt p) {
    return p.x > kBrett.links && p.x < kBrett.rechts && p.y > kBrett.oben && p.y < kBrett.unten;
}

float huegel(float x, float hoehe, float welle, float phase) {
    return hoehe + 14.f * std::sin(x / welle + phase) + 7.f * std::sin(x / (welle * 0.43f) + phase * 1.7f);
}

void himmel(Leinwand& bild) {
    const Rauschen schleier(21u);
    bild.ueberall([&](Punkt p) {
        const float t = std::clamp(p.y / 470.f, 0.f, 1.f);
        Farbe c = mischen(rgb(6, 9, 28), rgb(34, 52, 98), t * t);
        // A faint green glow of northern lights across the upper sky.
        const float band = std::exp(-std::pow((p.y - 95.f - 30.f * std::sin(p.x / 140.f)) / 38.f, 2.f));
        const float n = schleier.schichten(p.x / 90.f, p.y / 40.f, 3);
        c = mischen(c, rgb(60, 170, 140), band * n * 0.22f);
        return c;
    });
}

void sterne(Leinwand& bild) {
    const Rauschen streu(22u);
    for (int gy = 0; gy < 44; ++gy)
        for (int gx = 0; gx < 80; ++gx) {
            const float z = streu.zufall(gx, gy);
            if (z > 0.34f)
                continue;
            const Punkt p{gx * 10.f + streu.zufall(gx + 500, gy) * 10.f,
                          gy * 10.f + streu.zufall(gx, gy + 500) * 10.f};
            if (imBrett(p) || p.y > 430.f)
                continue;
            const float hell = 0.35f + 0.65f * streu.zufall(gx + 900, gy + 900);
            const float r = z < 0.03f ? 1.3f : 0.7f;
            bild.fuellen(kreis(p, r), rgb(236, 240, 255), hell * (1.f - p.y / 520.f));
            if (z < 0.03f)
                bild.fuellen(kreis(p, 3.5f), rgb(200, 215, 255), 0.12f);
        }
}

void mond(Leinwand& bild) {
    const Punkt m{92.f, 78.f};
    // A soft halo that fades smoothly outwards.
    bild.fuellen(kreis(m, 110.f), [&](Punkt p) {
        const float d = std::hypot(p.x - m.x, p.y - m.y);
        return rgb(200, 210, 255, 0.3f * std::exp(-std::max(0.f, d - 30.f) / 24.f));
    });
    bild.fuellen(kreis(m, 32.f), [&](Punkt p) {
        const float t = std::clamp(((p.x - m.x) + (p.y - m.y)) / 64.f + 0.5f, 0.f, 1.f);
        return mischen(rgb(255, 250, 226), rgb(218, 210, 180), t);
    });
    const Punkt krater[] = {{82.f, 70.f}, {104.f, 88.f}, {96.f, 62.f}, {78.f, 94.f}};
    const float groesse[] = {6.f, 4.5f, 3.f, 3.5f};
    for (int i = 0; i < 4; ++i)
        bild.fuellen(kreis(krater[i], groesse[i]), rgb(190, 182, 150), 0.35f);
}

// The snowy land: far hills, then the near slope the bar stands on, shaded so white
// labels read on it.
void land(Leinwand& bild) {
    std::vector<Punkt> fern{{0.f, kH}};
    for (int x = 0; x <= 800; x += 8)
        fern.push_back({float(x), huegel(float(x), 432.f, 95.f, 0.6f)});
    fern.push_back({kB, kH});
    bild.fuellen(vieleck(fern),
                 [](Punkt p) { return mischen(rgb(92, 112, 156), rgb(52, 66, 104), (p.y - 410.f) / 80.f); });

    std::vector<Punkt> nah{{0.f, kH}};
    for (int x = 0; x <= 800; x += 8)
        nah.push_back({float(x), huegel(float(x), 505.f, 150.f, 2.1f)});
    nah.push_back({kB, kH});
    const Rauschen schnee(23u);
    bild.fuellen(vieleck(nah), [&](Punkt p) {
        const float n = schnee.schichten(p.x / 30.f, p.y / 12.f, 3);
        const Farbe oben = rgb(150, 170, 210);
        const Farbe unten = rgb(44, 56, 92);
        return mischen(mischen(oben, unten, std::clamp((p.y - 490.f) / 60.f, 0.f, 1.f)), rgb(170, 190, 225),
                       n * 0.12f);
    });
}

void tanne(Leinwand& bild, float x, float boden, float hoehe) {
    const float b = hoehe * 0.42f;
    bild.fuellen(rechteck({x - hoehe * 0.04f, boden - hoehe * 0.14f, x + hoehe * 0.04f, boden + 2.f}),
                 rgb(26, 18, 16));
    // Three tiers, each with snow along its lower edge.
    for (int stufe = 0; stufe < 3; ++stufe) {
        const float unten = boden - hoehe * (0.1f + 0.27f * stufe);
        const float oben = unten - hoehe * 0.42f;
        const float halb = b * (1.f - 0.24f * stufe) * 0.5f;
        bild.fuellen(vieleck({{x, oben}, {x + halb, unten}, {x - halb, unten}}), [&](Punkt p) {
            return mischen(rgb(16, 44, 44), rgb(8, 24, 28),
                           std::clamp((p.x - x) / halb * 0.5f + 0.5f, 0.f, 1.f));
        });
        bild.fuellen(vieleck({{x - halb, unten},
                              {x - halb * 0.5f, unten - 5.f},
                              {x, unten - 2.f},
                              {x + halb * 0.55f, unten - 5.f},
                              {x + halb, unten},
                              {x, unten + 2.f}}),
                     rgb(226, 236, 250), 0.9f);
    }
    bild.fuellen(
        vieleck(
            {{x, boden - hoehe * 1.02f}, {x + 4.f, boden - hoehe * 0.9f}, {x - 4.f, boden - hoehe * 0.9f}}),
        rgb(236, 244, 255));
}

void huette(Leinwand& bild) {
    // A small cabin on the right slope, its window lit.
    const float x = 704.f, boden = 500.f;
    bild.fuellen(rechteck({x - 32.f, boden - 34.f, x + 32.f, boden}), rgb(60, 36, 28));
    for (int i = 0; i < 5; ++i)
        bild.fuellen(rechteck({x - 32.f, boden - 33.f + i * 7.f, x + 32.f, boden - 32.f + i * 7.f}),
                     rgb(36, 22, 18), 0.7f);
    bild.fuellen(vieleck({{x - 40.f, boden - 32.f}, {x, boden - 62.f}, {x + 40.f, boden - 32.f}}),
                 rgb(228, 236, 250));
    bild.fuellen(kreis({x - 12.f, boden - 19.f}, 30.f), [&](Punkt p) {
        const float d = std::hypot(p.x - (x - 12.f), p.y - (boden - 19.f));
        return rgb(255, 200, 110, 0.35f * std::exp(-d / 9.f));
    });
    bild.fuellen(rechteck({x - 20.f, boden - 26.f, x - 4.f, boden - 12.f}, 1.f), rgb(255, 206, 118));
    bild.fuellen(strich({x - 12.f, boden - 26.f}, {x - 12.f, boden - 12.f}, 1.5f), rgb(60, 36, 28));
    bild.fuellen(strich({x - 20.f, boden - 19.f}, {x - 4.f, boden - 19.f}, 1.5f), rgb(60, 36, 28));
    bild.fuellen(rechteck({x + 8.f, boden - 24.f, x + 20.f, boden}), rgb(40, 24, 18));
    // Smoke from the chimney.
    bild.fuellen(rechteck({x + 16.f, boden - 60.f, x + 24.f, boden - 44.f}), rgb(70, 50, 46));
    for (int i = 0; i < 5; ++i)
        bild.fuellen(kreis({x + 20.f + i * 4.f, boden - 66.f - i * 10.f}, 4.f + i * 1.5f), rgb(170, 180, 200),
                     0.16f - i * 0.025f);
}

void schneefall(Leinwand& bild) {
    const Rauschen streu(24u);
    for (int i = 0; i < 420; ++i) {
        const Punkt p{streu.zufall(i, 1) * kB, streu.zufall(i, 2) * kH};
        if (imBrett(p))
            continue;
        const float r = 0.8f + 1.4f * streu.zufall(i, 3);
        bild.fuellen(kreis(p, r), rgb(245, 248, 255), 0.35f + 0.4f * streu.zufall(i, 4));
    }
}

} // namespace

Leinwand nacht() {
    Leinwand bild(kNachtBreite, kNachtHoehe);
    himmel(bild);
    sterne(bild);
    mond(bild);
    land(bild);
    const float tannen[][3] = {{28.f, 520.f, 150.f},
                               {70.f, 508.f, 110.f},
                               {128.f, 524.f, 170.f},
                               {650.f, 522.f, 100.f},
                               {774.f, 528.f, 150.f}};
    for (const auto& t : tannen)
        tanne(bild, t[0], t[1], t[2]);
    huette(bild);
    schneefall(bild);
    return bild;
}

} // namespace wabenfall
