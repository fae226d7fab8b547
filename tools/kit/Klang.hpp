#pragma once

#include <SFML/Config.hpp>

#include <cstdint>
#include <string>
#include <vector>

// A sound being synthesised on the CPU: float samples in -1..1, channels interleaved. Voices
// are mixed into it one after another, then the whole is levelled, faded and saved, so every
// sound effect and song of the games goes through the same few steps.
class Tonspur {
public:
    // An empty (silent) track of the given length.
    Tonspur(unsigned abtastrate, unsigned kanaele, double sekunden);

    unsigned abtastrate() const { return m_abtastrate; }
    unsigned kanaele() const { return m_kanaele; }
    // Samples per channel.
    std::size_t laenge() const { return m_proben.size() / m_kanaele; }
    double sekunden() const { return static_cast<double>(laenge()) / m_abtastrate; }

    float probe(std::size_t stelle, unsigned kanal) const { return m_proben[stelle * m_kanaele + kanal]; }
    const std::vector<float>& proben() const { return m_proben; }

    // Mixes a mono voice in, starting at second ab; pan -1 is all left, +1 all right (equal
    // power, so a voice in the middle is as loud as one at the side). A mono track ignores
    // the pan. Whatever runs past the end is cut off.
    void mischen(const std::vector<float>& stimme, double ab, float lautstaerke = 1.f, float pan = 0.f);

    // Scales the whole track so that its loudest sample reaches spitze (0..1).
    void normalisieren(float spitze);
    // Raised-cosine fade in and out, so the first and the last sample are zero: a sound that
    // starts or stops on a step clicks.
    void blenden(double einSekunden, double ausSekunden);

    // 16-bit samples, rounded and clipped.
    std::vector<sf::Int16> alsGanzzahlen() const;
    // Writes a .wav or .ogg (by the extension) under a temporary name and renames it into
    // place. The ogg writer takes its stream serial from rand(), so it is fixed here first:
    // the same track gives the same bytes on every run.
    bool speichern(const std::string& pfad) const;

private:
    unsigned m_abtastrate;
    unsigned m_kanaele;
    std::vector<float> m_proben;
};

namespace klang {

constexpr double kZweiPi = 6.283185307179586;

// A voice of the given length that is a sine of a fixed frequency.
std::vector<float> sinus(double hz, double sekunden, unsigned abtastrate, double phase = 0.0);

// Loudness over time of a struck sound: a raised-cosine rise over anschlag seconds, then an
// exponential decay with the time constant abklingen (the level falls to 1/e after it).
float schlag(double t, double anschlag, double abklingen);

// Repeatable white noise in -1..1 (a small xorshift generator with a fixed seed).
std::vector<float> rauschen(double sekunden, unsigned abtastrate, std::uint32_t saat);

// One-pole filters, in place: tiefpass keeps what is below grenzHz, hochpass what is above.
void tiefpass(std::vector<float>& stimme, double grenzHz, unsigned abtastrate);
void hochpass(std::vector<float>& stimme, double grenzHz, unsigned abtastrate);

// Largest step between neighbouring samples of one channel: a click shows as a step far
// larger than any the sound makes elsewhere.
int groessterSprung(const std::vector<sf::Int16>& proben, unsigned kanaele);

} // namespace klang
