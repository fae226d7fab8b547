#include "FontCopy.hpp"

#include "Files.hpp"
#include "Sources.hpp"

#include <iostream>

bool copyFont(const std::string& dataFolder) {
    std::string font, copyright, licence;
    if (!readFile(kFontRegular, font) || !readFile(kFontCopyright, copyright) ||
        !readFile(kApacheLicence, licence)) {
        std::cerr << "fonts-open-sans is missing (" << kFontRegular << ")\n";
        return false;
    }
    const std::string folder = dataFolder + "/Fonts";
    const std::string origin = "Fonts/sansation.ttf is " + kFontRegular +
                               " from the Debian package fonts-open-sans (Open Sans, Apache License 2.0).\n";
    return makeFolder(folder) && writeText(folder + "/sansation.ttf", font) &&
           writeText(folder + "/LICENSE", origin + "\n" + copyright + "\n" + licence);
}
