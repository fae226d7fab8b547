// The Debian package as a maintainer makes it: dpkg-buildpackage on a clean checkout (the
// files git knows or would take, nothing a build left), lintian on the result, and what the
// package then holds.
#include "Installation.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const Spiele[] = {"kartenwirt", "mauerball", "wabenfall", "prallduell", "zeigerkunst"};
const char* const Paket = "spielesammlung_1.0.0-1_amd64";
const char* const Systemschrift = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The two builds of debian-paket-bauen.sh, which the test DebianPaket.Bauen runs first: "ohne"
// without any address, "mit" with every address given.
class DebianPaket : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(deb("ohne")))
            for (const char* werkzeug : {"git", "dpkg-buildpackage", "dh", "lintian", "man"})
                if (!ausgabe(std::string("command -v ") + werkzeug).first)
                    GTEST_SKIP() << werkzeug << " is not installed (test.sh installs it)";
        ASSERT_TRUE(fs::exists(deb("ohne"))) << "not built: " << dateiInhalt(ordner / "bau.log");
    }

    static std::string deb(const std::string& bau) {
        return (ordner / bau / (std::string(Paket) + ".deb")).string();
    }
    static std::string changes(const std::string& bau) {
        return (ordner / bau / (std::string(Paket) + ".changes")).string();
    }
    static fs::path inhalt(const std::string& bau = "ohne") { return ordner / bau / "inhalt"; }

    // A field of the package's control file; empty when it has none.
    static std::string feld(const std::string& name, const std::string& bau = "ohne") {
        std::string wert = ausgabe("dpkg-deb -f " + inAnfuehrung(deb(bau)) + " " + name).second;
        while (!wert.empty() && wert.back() == '\n')
            wert.pop_back();
        return wert;
    }

    // What man shows of a page of the package. A German reader's man looks in the folder "de"
    // of each manual folder first (man -M takes the folder as it is given).
    static std::string man(const std::string& sprache, const std::string& seite) {
        const fs::path handbuch = inhalt() / "usr/share/man" / (sprache == "de" ? "de" : "");
        return ausgabe("LC_ALL=C.UTF-8 MANWIDTH=200 man -P cat -L " + sprache + " -M " +
                       inAnfuehrung(handbuch.string()) + " " + seite)
            .second;
    }

    static inline const fs::path ordner = PAKETORDNER;
};

TEST_F(DebianPaket, LintianFindsNoErrorNoWarningAndNoUnexplainedInfo) {
    const auto [sauber, bericht] = ausgabe("lintian --display-info --info --fail-on error,warning,info " +
                                           inAnfuehrung(changes("ohne")));
    EXPECT_TRUE(sauber) << bericht;
    for (const char* stufe : {"\nE: ", "\nW: ", "\nI: "})
        EXPECT_FALSE(enthaelt("\n" + bericht, stufe)) << bericht;

    // Each tag that stays is explained on the line above it, for the package and its source.
    for (const char* datei : {"debian/spielesammlung.lintian-overrides", "debian/source/lintian-overrides"}) {
        SCOPED_TRACE(datei);
        std::istringstream zeilen(dateiInhalt(fs::path(TEST_SOURCE_DIR) / datei));
        std::string zeile, davor;
        while (std::getline(zeilen, zeile)) {
            if (!zeile.empty() && zeile[0] != '#') {
                EXPECT_TRUE(davor.size() > 2 && davor[0] == '#') << "no reason given for: " << zeile;
            }
            davor = zeile;
        }
    }
}

TEST_F(DebianPaket, DependsOnWhatTheProgramsLinkAndOnTheSystemsFont) {
    const std::string depends = feld("Depends");
    for (const char* paket : {"fonts-open-sans", "libsfml-graphics2.5", "libsfml-window2.5",
                              "libsfml-system2.5", "libsfml-audio2.5", "libc6", "libstdc++6"})
        EXPECT_TRUE(enthaelt(depends, paket)) << paket << " missing in: " << depends;
    EXPECT_FALSE(enthaelt(depends, "-dev")) << "a build package as dependency: " << depends;

    // The games' font is fonts-open-sans's own file, and the package carries no copy of it.
    const fs::path schrift = inhalt() / "usr/share/games/spielesammlung/Fonts/sansation.ttf";
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(schrift)));
    EXPECT_EQ(fs::weakly_canonical(schrift.parent_path() / fs::read_symlink(schrift)),
              fs::weakly_canonical(inhalt().string() + Systemschrift));
    EXPECT_FALSE(fs::exists(inhalt() / "usr/share/games/spielesammlung/Fonts/LICENSE"));
    for (const auto& datei : fs::recursive_directory_iterator(inhalt()))
        if (datei.path().extension() == ".ttf") {
            EXPECT_TRUE(datei.is_symlink()) << datei.path() << " is a font file of its own";
        }
}

TEST_F(DebianPaket, HoldsOnlyPlacesBelowUsrAndNamesTheLicences) {
    const auto [gelistet, liste] = ausgabe("dpkg-deb -c " + inAnfuehrung(deb("ohne")));
    ASSERT_TRUE(gelistet) << liste;
    std::istringstream zeilen(liste);
    std::string zeile;
    while (std::getline(zeilen, zeile))
        if (!enthaelt(zeile, " ./ ") && zeile.compare(zeile.size() - 3, 3, " ./") != 0) {
            EXPECT_TRUE(enthaelt(zeile, " ./usr/")) << "outside /usr: " << zeile;
        }
    for (const char* spiel : Spiele) {
        EXPECT_TRUE(enthaelt(liste, std::string(" ./usr/games/") + spiel + "\n")) << spiel;
    }

    const std::string copyright = dateiInhalt(inhalt() / "usr/share/doc/spielesammlung/copyright");
    EXPECT_TRUE(enthaelt(copyright, "Files: *\n")) << copyright;
    EXPECT_TRUE(enthaelt(copyright, "License: Expat\n Permission is hereby granted")) << copyright;
    EXPECT_TRUE(enthaelt(copyright, "Files: Daten/Fonts/*\n")) << copyright;
    EXPECT_TRUE(enthaelt(copyright, "License: Apache-2.0\n Licensed under the Apache License")) << copyright;
    EXPECT_FALSE(enthaelt(copyright, "LicenseRef-")) << copyright;
}

// "man <game>" opens the game's page, in English and in German, with the controls, the files
// the game keeps and where, and the exit status.
TEST_F(DebianPaket, EveryGameHasItsManualPageInEnglishAndGerman) {
    for (const char* spiel : Spiele) {
        SCOPED_TRACE(spiel);
        const std::string englisch = man("en", spiel);
        for (const char* abschnitt : {"NAME", "SYNOPSIS", "CONTROLS", "FILES", "EXIT STATUS"})
            EXPECT_TRUE(enthaelt(englisch, std::string("\n") + abschnitt + "\n")) << abschnitt << "\n"
                                                                                  << englisch;
        EXPECT_TRUE(enthaelt(englisch, "~/.local/share/spielesammlung/")) << englisch;
        const std::string deutsch = man("de", spiel);
        for (const char* abschnitt : {"BEZEICHNUNG", "BEDIENUNG", "DATEIEN", "EXIT-STATUS"})
            EXPECT_TRUE(enthaelt(deutsch, std::string("\n") + abschnitt + "\n")) << abschnitt << "\n"
                                                                                 << deutsch;
        EXPECT_TRUE(enthaelt(deutsch, "~/.local/share/spielesammlung/")) << deutsch;
    }
    // The two games that keep a file name it.
    EXPECT_TRUE(enthaelt(man("en", "mauerball"), "spielesammlung/Daten/Mauerball/Level/Status"));
    EXPECT_TRUE(enthaelt(man("de", "zeigerkunst"), "spielesammlung/Daten/Zeigerkunst/Highscore.txt"));
    // The controls, as the games' own texts and keys say them.
    EXPECT_TRUE(enthaelt(man("en", "kartenwirt"), "Riskanter Einsatz"));
    EXPECT_TRUE(enthaelt(man("de", "prallduell"), "Q und A"));
    // Every game switches to the full screen with F11; the brick game and the duel pause on P
    // and the Pause key.
    for (const char* spiel : Spiele) {
        EXPECT_TRUE(enthaelt(man("en", spiel), "F11")) << spiel;
        EXPECT_TRUE(enthaelt(man("de", spiel), "F11")) << spiel;
    }
    for (const char* spiel : {"mauerball", "prallduell"}) {
        EXPECT_TRUE(enthaelt(man("en", spiel), "P or Pause")) << spiel;
        EXPECT_TRUE(enthaelt(man("de", spiel), "P oder Pause")) << spiel;
    }
}

// No address is made up: without one given, the package and the metainfo name none; given
// at build time, each lands where it belongs.
TEST_F(DebianPaket, AddressesAreOnlyThoseGivenWhenItIsBuilt) {
    EXPECT_EQ(feld("Homepage"), "");
    for (const auto& datei : fs::directory_iterator(inhalt() / "usr/share/metainfo")) {
        const std::string metainfo = dateiInhalt(datei.path());
        EXPECT_FALSE(enthaelt(metainfo, "<url")) << datei.path();
        EXPECT_FALSE(enthaelt(metainfo, "<screenshot")) << datei.path();
        EXPECT_TRUE(enthaelt(metainfo, "<developer_name>Spielesammlung</developer_name>")) << datei.path();
    }
    EXPECT_TRUE(enthaelt(feld("Maintainer"), ".invalid>"))
        << "an address that reaches nobody, in the domain reserved for them";

    // Built again with the addresses given (debian-paket-bauen.sh).
    ASSERT_TRUE(fs::exists(deb("mit")));
    EXPECT_EQ(feld("Homepage", "mit"), "https://example.org/spiele/");
    EXPECT_EQ(feld("Maintainer", "mit"), "Ada Beispiel <ada@example.org>");
    const std::string metainfo =
        dateiInhalt(inhalt("mit") / "usr/share/metainfo/de.spielesammlung.Wabenfall.metainfo.xml");
    EXPECT_TRUE(enthaelt(metainfo, "<url type=\"homepage\">https://example.org/spiele/</url>")) << metainfo;
    EXPECT_TRUE(enthaelt(metainfo, "<image>https://example.org/spiele/bilder/wabenfall.png</image>"))
        << metainfo;
    const auto [sauber, lintian] =
        ausgabe("lintian --display-info --fail-on error,warning,info " + inAnfuehrung(changes("mit")));
    EXPECT_TRUE(sauber) << lintian;
}

} // namespace
