#pragma once

#include <string>

// Where the generator finds what it does not make itself: the fonts of Debian's
// fonts-open-sans package (Apache 2.0). The games' font is a copy of the regular cut;
// the bold cut only lends its letters to the pictures.
inline const std::string kSchriftOrdner = "/usr/share/fonts/truetype/open-sans/";
inline const std::string kSchriftNormal = kSchriftOrdner + "OpenSans-Regular.ttf";
inline const std::string kSchriftFett = kSchriftOrdner + "OpenSans-Bold.ttf";
inline const std::string kSchriftUrheber = "/usr/share/doc/fonts-open-sans/copyright";
inline const std::string kApacheLizenz = "/usr/share/common-licenses/Apache-2.0";
// Narrow bold cut for the card indices, so "10" fits the corner like the single letters.
inline const std::string kSchriftSchmalFett = kSchriftOrdner + "OpenSans-CondBold.ttf";
inline const std::string kSchriftExtraFett = kSchriftOrdner + "OpenSans-ExtraBold.ttf";
