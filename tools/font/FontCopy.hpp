#pragma once

#include <string>

// The one font of all games, "Fonts/sansation.ttf", with its licence beside it.
bool copyFont(const std::string& dataFolder);
