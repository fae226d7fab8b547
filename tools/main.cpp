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
        std::cerr << "Usage: datengenerator <Daten folder>\n";
        return 2;
    }
    const std::string data = argv[1];
    bool ok = true;
    // Each step on its own, so one failure still leaves the others' files.
    if (!copyFont(data)) {
        std::cerr << "The font was not copied\n";
        ok = false;
    }
    if (!kartenwirt::writePictures(data)) {
        std::cerr << "The card game's pictures were not written\n";
        ok = false;
    }
    if (!zeigerkunst::writeSounds(data)) {
        std::cerr << "The trainer's sound was not written\n";
        ok = false;
    }
    if (!prallduell::writePictures(data) || !prallduell::writeSounds(data)) {
        std::cerr << "The duel's pictures or sounds were not written\n";
        ok = false;
    }
    if (!icons::writeIcons(data)) {
        std::cerr << "The icons were not written\n";
        ok = false;
    }
    if (!wabenfall::writeSongs(data)) {
        std::cerr << "The battle's music was not written\n";
        ok = false;
    }
    const bool mauerballPictures = mauerball::writePictures(data);
    const bool mauerballSound = mauerball::writeSounds(data);
    const bool mauerballLevels = mauerball::writeLevels(data);
    if (!mauerballPictures || !mauerballSound || !mauerballLevels) {
        std::cerr << "The brick game's data were not written\n";
        ok = false;
    }
    if (!wabenfall::writePictures(data)) {
        std::cerr << "The battle's pictures were not written\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
