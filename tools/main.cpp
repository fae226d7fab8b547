// datengenerator <Daten folder>: paints the games' pictures, synthesises their sounds and
// copies the shared font, all into the given folder. The same bytes every run.

#include "FontCopy.hpp"
#include "Icons.hpp"
#include "KartenwirtPictures.hpp"
#include "MauerballData.hpp"
#include "PrallduellPictures.hpp"
#include "PrallduellSound.hpp"
#include "WabenfallPictures.hpp"
#include "WabenfallSongs.hpp"
#include "ZeigerkunstSound.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: datengenerator <Daten-Ordner>\n";
        return 2;
    }
    const std::string data = argv[1];
    bool ok = true;
    // Each step on its own, so one failure still leaves the others' files.
    if (!copyFont(data)) {
        std::cerr << "Schrift nicht kopiert\n";
        ok = false;
    }
    if (!kartenwirt::writePictures(data)) {
        std::cerr << "Kartenwirt-Bilder nicht geschrieben\n";
        ok = false;
    }
    if (!zeigerkunst::writeSounds(data)) {
        std::cerr << "Zeigerkunst-Klang nicht geschrieben\n";
        ok = false;
    }
    if (!prallduell::writePictures(data) || !prallduell::writeSounds(data)) {
        std::cerr << "Prallduell-Bilder oder -Klang nicht geschrieben\n";
        ok = false;
    }
    if (!icons::writeIcons(data)) {
        std::cerr << "Symbole nicht geschrieben\n";
        ok = false;
    }
    if (!wabenfall::writeSongs(data)) {
        std::cerr << "Wabenfall-Musik nicht geschrieben\n";
        ok = false;
    }
    const bool mauerballPictures = mauerball::writePictures(data);
    const bool mauerballSound = mauerball::writeSounds(data);
    const bool mauerballLevels = mauerball::writeLevels(data);
    if (!mauerballPictures || !mauerballSound || !mauerballLevels) {
        std::cerr << "Mauerball-Daten nicht geschrieben\n";
        ok = false;
    }
    if (!wabenfall::writePictures(data)) {
        std::cerr << "Wabenfall-Bilder nicht geschrieben\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
