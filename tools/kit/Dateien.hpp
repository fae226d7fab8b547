#pragma once

#include <string>

// Small file helpers of the generator. Every file is written beside its final place and
// then renamed, so a game never reads half a picture.
bool ordnerAnlegen(const std::string& pfad);
bool textSchreiben(const std::string& pfad, const std::string& inhalt);
bool dateiLesen(const std::string& pfad, std::string& inhalt);
// The temporary name beside a file, keeping its extension so picture and sound writers
// still know the format: "Grafik/Hintergrund.png" -> "Grafik/Hintergrund.neu.png".
std::string zwischenname(const std::string& pfad);
// Renames the finished temporary file onto its final name.
bool ersetzen(const std::string& fertig, const std::string& ziel);
