// datengenerator <Daten folder>: paints the games' pictures, synthesises their sounds and
// copies the shared font, all into the given folder. The same bytes every run.

#include "KartenwirtBilder.hpp"
#include "MauerballDaten.hpp"
#include "PrallduellBilder.hpp"
#include "PrallduellKlang.hpp"
#include "Schriftkopie.hpp"
#include "Symbole.hpp"
#include "WabenfallBilder.hpp"
#include "WabenfallLieder.hpp"
#include "ZeigerkunstKlang.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: datengenerator <Daten-Ordner>\n";
        return 2;
    }
    const std::string daten = argv[1];
    bool gut = true;
    // Each step on its own, so one failure still leaves the others' files.
    if (!schriftKopieren(daten)) {
        std::cerr << "Schrift nicht kopiert\n";
        gut = false;
    }
    if (!kartenwirt::bilderErzeugen(daten)) {
        std::cerr << "Kartenwirt-Bilder nicht geschrieben\n";
        gut = false;
    }
    if (!zeigerkunst::klangErzeugen(daten)) {
        std::cerr << "Zeigerkunst-Klang nicht geschrieben\n";
        gut = false;
    }
    if (!prallduell::bilderErzeugen(daten) || !prallduell::klangErzeugen(daten)) {
        std::cerr << "Prallduell-Bilder oder -Klang nicht geschrieben\n";
        gut = false;
    }
    if (!symbole::symboleErzeugen(daten)) {
        std::cerr << "Symbole nicht geschrieben\n";
        gut = false;
    }
    if (!wabenfall::liederErzeugen(daten)) {
        std::cerr << "Wabenfall-Musik nicht geschrieben\n";
        gut = false;
    }
    const bool mauerballBilder = mauerball::bilderErzeugen(daten);
    const bool mauerballKlang = mauerball::klangErzeugen(daten);
    const bool mauerballLevel = mauerball::levelSchreiben(daten);
    if (!mauerballBilder || !mauerballKlang || !mauerballLevel) {
        std::cerr << "Mauerball-Daten nicht geschrieben\n";
        gut = false;
    }
    if (!wabenfall::bilderErzeugen(daten)) {
        std::cerr << "Wabenfall-Bilder nicht geschrieben\n";
        gut = false;
    }
    return gut ? 0 : 1;
}
