#pragma once

#include "Klang.hpp"
#include "Partitur.hpp"

#include <string>
#include <vector>

// The battle's three Christmas songs, written as scores (melody, chords, bass) and played
// by the synthesizer. The game decodes every song whole into memory, so they are mono at a
// modest sample rate.
namespace wabenfall {

constexpr unsigned kAbtastrate = 22050; // samples per second, one channel
constexpr float kSpitze = 0.85f;        // loudest sample of every song, of full scale

struct Lied {
    std::string titel;
    std::string datei; // below the game's data folder
    Partitur partitur;
    // The beats at which the melody of each verse begins (its pickup included).
    std::vector<double> strophen;
};

// "Lasst uns froh und munter sein", "O Tannenbaum", "Alle Jahre wieder": the playlist's order.
std::vector<Lied> lieder();

// The song played, with its room, levelled to kSpitze and faded in and out.
Tonspur aufnahme(const Lied& lied);

bool liederErzeugen(const std::string& datenOrdner);

} // namespace wabenfall
