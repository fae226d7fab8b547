#pragma once

#include "SampleTrack.hpp"
#include "Score.hpp"

#include <string>
#include <vector>

// The battle's three Christmas songs, written as scores (melody, chords, bass) and played
// by the synthesizer. The game decodes every song whole into memory, so they are mono at a
// modest sample rate.
namespace wabenfall {

constexpr unsigned kSampleRate = 22050; // samples per second, one channel
constexpr float kPeak = 0.85f;          // loudest sample of every song, of full scale

struct Song {
    std::string title;
    std::string file; // below the game's data folder
    Score score;
    // The beats at which the melody of each verse begins (its pickup included).
    std::vector<double> verses;
};

// "Lasst uns froh und munter sein", "O Tannenbaum", "Alle Jahre wieder": the playlist's order.
std::vector<Song> songs();

// The song played, with its room, levelled to kPeak and faded in and out.
SampleTrack recording(const Song& song);

bool writeSongs(const std::string& dataFolder);

} // namespace wabenfall
