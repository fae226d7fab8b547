#pragma once

#include <string>

// Small file helpers of the generator. Every file is written beside its final place and
// then renamed, so a game never reads half a picture.
bool makeFolder(const std::string& path);
bool writeText(const std::string& path, const std::string& content);
bool readFile(const std::string& path, std::string& content);
// The temporary name beside a file, keeping its extension so picture and sound writers
// still know the format: "Grafik/Hintergrund.png" -> "Grafik/Hintergrund.neu.png".
std::string temporaryName(const std::string& path);
// Renames the finished temporary file onto its final name.
bool renameOnto(const std::string& finished, const std::string& target);
