#include "Klang.hpp"

#include "Dateien.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Stream serial of every ogg file the generator writes (see speichern).
constexpr unsigned kOggSaat = 6;

} // namespace

Tonspur::Tonspur(unsigned abtastrate, unsigned kanaele, double sekunden)
    : m_abtastrate(abtastrate), m_kanaele(std::max(1u, kanaele)),
      m_proben(static_cast<std::size_t>(std::lround(std::max(0.0, sekunden) * abtastrate)) * m_kanaele, 0.f) {
}

void Tonspur::mischen(const std::vector<float>& stimme, double ab, float lautstaerke, float pan) {
    const long long start = std::llround(ab * m_abtastrate);
    // Equal-power pan: the two gains' squares add up to one.
    const float winkel = (std::clamp(pan, -1.f, 1.f) + 1.f) * static_cast<float>(klang::kZweiPi / 8.0);
    const float links = std::cos(winkel) * lautstaerke;
    const float rechts = std::sin(winkel) * lautstaerke;
    const long long n = static_cast<long long>(laenge());
    for (std::size_t i = 0; i < stimme.size(); ++i) {
        const long long stelle = start + static_cast<long long>(i);
        if (stelle < 0)
            continue;
        if (stelle >= n)
            break;
        const std::size_t k = static_cast<std::size_t>(stelle) * m_kanaele;
        if (m_kanaele == 1) {
            m_proben[k] += stimme[i] * lautstaerke;
        } else {
            m_proben[k] += stimme[i] * links;
            m_proben[k + 1] += stimme[i] * rechts;
        }
    }
}

void Tonspur::normalisieren(float spitze) {
    float groesste = 0.f;
    for (float p : m_proben)
        groesste = std::max(groesste, std::abs(p));
    if (groesste <= 0.f)
        return;
    const float faktor = spitze / groesste;
    for (float& p : m_proben)
        p *= faktor;
}

void Tonspur::blenden(double einSekunden, double ausSekunden) {
    const std::size_t n = laenge();
    const std::size_t ein = std::min(n, static_cast<std::size_t>(einSekunden * m_abtastrate));
    const std::size_t aus = std::min(n, static_cast<std::size_t>(ausSekunden * m_abtastrate));
    auto kurve = [](double t) {
        return static_cast<float>(0.5 - 0.5 * std::cos(t * klang::kZweiPi * 0.5));
    };
    for (std::size_t i = 0; i < ein; ++i)
        for (unsigned k = 0; k < m_kanaele; ++k)
            m_proben[i * m_kanaele + k] *= kurve(static_cast<double>(i) / ein);
    for (std::size_t i = 0; i < aus; ++i)
        for (unsigned k = 0; k < m_kanaele; ++k)
            m_proben[(n - 1 - i) * m_kanaele + k] *= kurve(static_cast<double>(i) / aus);
}

std::vector<sf::Int16> Tonspur::alsGanzzahlen() const {
    std::vector<sf::Int16> ganz(m_proben.size());
    for (std::size_t i = 0; i < m_proben.size(); ++i)
        ganz[i] = static_cast<sf::Int16>(std::lround(std::clamp(m_proben[i], -1.f, 1.f) * 32767.f));
    return ganz;
}

bool Tonspur::speichern(const std::string& pfad) const {
    const std::string neu = zwischenname(pfad);
    const std::vector<sf::Int16> ganz = alsGanzzahlen();
    {
        std::srand(kOggSaat);
        sf::OutputSoundFile datei;
        if (!datei.openFromFile(neu, m_abtastrate, m_kanaele))
            return false;
        datei.write(ganz.data(), ganz.size());
    } // closing writes the last pages
    return ersetzen(neu, pfad);
}

namespace klang {

std::vector<float> sinus(double hz, double sekunden, unsigned abtastrate, double phase) {
    std::vector<float> stimme(static_cast<std::size_t>(std::max(0.0, sekunden) * abtastrate));
    for (std::size_t i = 0; i < stimme.size(); ++i)
        stimme[i] = static_cast<float>(std::sin(kZweiPi * hz * static_cast<double>(i) / abtastrate + phase));
    return stimme;
}

float schlag(double t, double anschlag, double abklingen) {
    if (t < 0.0)
        return 0.f;
    const double anstieg = t < anschlag ? 0.5 - 0.5 * std::cos(kZweiPi * 0.5 * t / anschlag) : 1.0;
    const double abfall = t > anschlag ? std::exp(-(t - anschlag) / abklingen) : 1.0;
    return static_cast<float>(anstieg * abfall);
}

std::vector<float> rauschen(double sekunden, unsigned abtastrate, std::uint32_t saat) {
    std::vector<float> stimme(static_cast<std::size_t>(std::max(0.0, sekunden) * abtastrate));
    std::uint32_t x = saat ? saat : 1u;
    for (float& p : stimme) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        p = static_cast<float>(x) / 2147483648.f - 1.f;
    }
    return stimme;
}

void tiefpass(std::vector<float>& stimme, double grenzHz, unsigned abtastrate) {
    const float a = static_cast<float>(1.0 - std::exp(-kZweiPi * grenzHz / abtastrate));
    float y = 0.f;
    for (float& p : stimme) {
        y += a * (p - y);
        p = y;
    }
}

void hochpass(std::vector<float>& stimme, double grenzHz, unsigned abtastrate) {
    const float a = static_cast<float>(1.0 - std::exp(-kZweiPi * grenzHz / abtastrate));
    float tief = 0.f;
    for (float& p : stimme) {
        tief += a * (p - tief);
        p -= tief;
    }
}

int groessterSprung(const std::vector<sf::Int16>& proben, unsigned kanaele) {
    int groesste = 0;
    for (std::size_t i = kanaele; i < proben.size(); ++i)
        groesste = std::max(groesste, std::abs(proben[i] - proben[i - kanaele]));
    return groesste;
}

} // namespace klang
