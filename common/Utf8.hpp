#pragma once

#include <SFML/System/String.hpp>

#include <string>

namespace kit {

// Our sources are UTF-8; every German text becomes an sf::String through here, so that
// ä, ö, ü and ß show as written.
inline sf::String utf8(const std::string& text) {
    return sf::String::fromUtf8(text.begin(), text.end());
}

} // namespace kit
