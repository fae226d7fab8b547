#pragma once

#include <SFML/System/String.hpp>

namespace sf {
// The empty text from which static sf::Text objects are built before their words are known.
// An inline variable, so that it is initialised before every static of a file that includes
// this header: a static text elsewhere can never be built from a string not yet constructed.
inline const String emptyString{};
} // namespace sf
