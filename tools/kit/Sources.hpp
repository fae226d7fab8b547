#pragma once

#include <string>

// Where the generator finds what it does not make itself: the fonts of Debian's
// fonts-open-sans package (Apache 2.0). The games' font is a copy of the regular cut;
// the bold cut only lends its letters to the pictures.
inline const std::string kFontFolder = "/usr/share/fonts/truetype/open-sans/";
inline const std::string kFontRegular = kFontFolder + "OpenSans-Regular.ttf";
inline const std::string kFontBold = kFontFolder + "OpenSans-Bold.ttf";
inline const std::string kFontCopyright = "/usr/share/doc/fonts-open-sans/copyright";
inline const std::string kApacheLicence = "/usr/share/common-licenses/Apache-2.0";
// Narrow bold cut for the card indices, so "10" fits the corner like the single letters.
inline const std::string kFontCondensedBold = kFontFolder + "OpenSans-CondBold.ttf";
inline const std::string kFontExtraBold = kFontFolder + "OpenSans-ExtraBold.ttf";
