// The Debian package as a maintainer makes it: dpkg-buildpackage on a clean checkout (the
// files git knows or would take, nothing a build left), lintian on the result, and what the
// package then holds.
#include "Installation.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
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

// One package build in a temporary folder, shared by the tests below: it takes a while.
class DebianPaket : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* werkzeug : {"dpkg-buildpackage", "dh", "lintian", "git"})
            if (!ausgabe(std::string("command -v ") + werkzeug).first) {
                fehlt = std::string(werkzeug) + " is not installed";
                return;
            }
        std::string muster = (fs::temp_directory_path() / "debianpaket-XXXXXX").string();
        if (mkdtemp(muster.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        ordner = muster;
        quelle = ordner / "spielesammlung";
        sauberKopieren();
        // Nothing of the tester's environment may give the package an address.
        gebaut = bauen("env -u SPIELE_HOMEPAGE -u SPIELE_BILDER -u SPIELE_BETREUER", "");
        if (gebaut.first) {
            inhalt = ordner / "inhalt";
            ausgabe("dpkg-deb -x " + inAnfuehrung(deb()) + " " + inAnfuehrung(inhalt.string()));
        }
    }
    static void TearDownTestSuite() {
        if (!ordner.empty())
            fs::remove_all(ordner);
    }

    void SetUp() override {
        if (!fehlt.empty())
            GTEST_SKIP() << fehlt << " (test.sh installs it)";
        ASSERT_TRUE(gebaut.first) << gebaut.second;
    }

    // What a fresh clone of the checkout holds: the files git tracks and those it would add.
    static void sauberKopieren() {
        const auto [gelistet, liste] = ausgabe("git -C " + inAnfuehrung(TEST_SOURCE_DIR) +
                                               " ls-files --cached --others --exclude-standard");
        if (!gelistet)
            throw std::runtime_error("git ls-files failed: " + liste);
        std::istringstream zeilen(liste);
        std::string datei;
        while (std::getline(zeilen, datei)) {
            // git quotes names with umlauts; the shell's printf reads them back.
            if (datei.size() > 1 && datei.front() == '"')
                datei = ausgabe("printf '%b' " + inAnfuehrung(datei.substr(1, datei.size() - 2))).second;
            const fs::path von = fs::path(TEST_SOURCE_DIR) / datei;
            if (!fs::exists(fs::symlink_status(von)))
                continue; // deleted, not yet committed
            fs::create_directories((quelle / datei).parent_path());
            fs::copy(von, quelle / datei, fs::copy_options::copy_symlinks);
        }
    }

    // dpkg-buildpackage in the copy, as the README tells; vor: words before it (an environment).
    static std::pair<bool, std::string> bauen(const std::string& vor, const std::string& optionen) {
        return ausgabe("cd " + inAnfuehrung(quelle.string()) + " && " + vor +
                       " dpkg-buildpackage -us -uc -b -j2 " + optionen);
    }

    static std::string deb() { return (ordner / (std::string(Paket) + ".deb")).string(); }
    static std::string changes() { return (ordner / (std::string(Paket) + ".changes")).string(); }

    // A field of the package's control file; empty when it has none.
    static std::string feld(const std::string& name) {
        std::string wert = ausgabe("dpkg-deb -f " + inAnfuehrung(deb()) + " " + name).second;
        while (!wert.empty() && wert.back() == '\n')
            wert.pop_back();
        return wert;
    }

    // What man shows of a page of the package. A German reader's man looks in the folder "de"
    // of each manual folder first (man -M takes the folder as it is given).
    static std::string man(const std::string& sprache, const std::string& seite) {
        const fs::path handbuch = inhalt / "usr/share/man" / (sprache == "de" ? "de" : "");
        return ausgabe("LC_ALL=C.UTF-8 MANWIDTH=200 man -P cat -L " + sprache + " -M " +
                       inAnfuehrung(handbuch.string()) + " " + seite)
            .second;
    }

    static inline std::string fehlt;
    static inline fs::path ordner, quelle, inhalt;
    static inline std::pair<bool, std::string> gebaut;
};

TEST_F(DebianPaket, lintianFindsNoErrorNoWarningAndNoUnexplainedInfo) {
    const auto [sauber, bericht] =
        ausgabe("lintian --display-info --info --fail-on error,warning,info " + inAnfuehrung(changes()));
    EXPECT_TRUE(sauber) << bericht;
    for (const char* stufe : {"\nE: ", "\nW: ", "\nI: "})
        EXPECT_FALSE(enthaelt("\n" + bericht, stufe)) << bericht;

    // Each tag that stays is explained on the line above it.
    std::istringstream zeilen(dateiInhalt(quelle / "debian/spielesammlung.lintian-overrides"));
    std::string zeile, davor;
    while (std::getline(zeilen, zeile)) {
        if (!zeile.empty() && zeile[0] != '#') {
            EXPECT_TRUE(davor.size() > 2 && davor[0] == '#') << "no reason given for: " << zeile;
        }
        davor = zeile;
    }
}

TEST_F(DebianPaket, dependsOnWhatTheProgramsLinkAndOnTheSystemsFont) {
    const std::string depends = feld("Depends");
    for (const char* paket : {"fonts-open-sans", "libsfml-graphics2.5", "libsfml-window2.5",
                              "libsfml-system2.5", "libsfml-audio2.5", "libc6", "libstdc++6"})
        EXPECT_TRUE(enthaelt(depends, paket)) << paket << " missing in: " << depends;
    EXPECT_FALSE(enthaelt(depends, "-dev")) << "a build package as dependency: " << depends;

    // The games' font is fonts-open-sans's own file, and the package carries no copy of it.
    const fs::path schrift = inhalt / "usr/share/games/spielesammlung/Fonts/sansation.ttf";
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(schrift)));
    EXPECT_EQ(fs::weakly_canonical(schrift.parent_path() / fs::read_symlink(schrift)),
              fs::weakly_canonical(inhalt.string() + Systemschrift));
    EXPECT_FALSE(fs::exists(inhalt / "usr/share/games/spielesammlung/Fonts/LICENSE"));
    for (const auto& datei : fs::recursive_directory_iterator(inhalt))
        if (datei.path().extension() == ".ttf") {
            EXPECT_TRUE(datei.is_symlink()) << datei.path() << " is a font file of its own";
        }
}

TEST_F(DebianPaket, holdsOnlyPlacesBelowUsrAndNamesTheLicences) {
    const auto [gelistet, liste] = ausgabe("dpkg-deb -c " + inAnfuehrung(deb()));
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

    const std::string copyright = dateiInhalt(inhalt / "usr/share/doc/spielesammlung/copyright");
    EXPECT_TRUE(enthaelt(copyright, "Files: *\n")) << copyright;
    EXPECT_TRUE(enthaelt(copyright, "License: Expat\n Permission is hereby granted")) << copyright;
    EXPECT_TRUE(enthaelt(copyright, "Files: Daten/Fonts/*\n")) << copyright;
    EXPECT_TRUE(enthaelt(copyright, "License: Apache-2.0\n Licensed under the Apache License")) << copyright;
    EXPECT_FALSE(enthaelt(copyright, "LicenseRef-")) << copyright;
}

// "man <game>" opens the game's page, in English and in German, with the controls, the files
// the game keeps and where, and the exit status.
TEST_F(DebianPaket, everyGameHasItsManualPageInEnglishAndGerman) {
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
}

// No address is made up: without one given, the package and the metainfo name none; given
// at build time, each lands where it belongs.
TEST_F(DebianPaket, addressesAreOnlyThoseGivenWhenItIsBuilt) {
    EXPECT_EQ(feld("Homepage"), "");
    for (const auto& datei : fs::directory_iterator(inhalt / "usr/share/metainfo")) {
        const std::string metainfo = dateiInhalt(datei.path());
        EXPECT_FALSE(enthaelt(metainfo, "<url")) << datei.path();
        EXPECT_FALSE(enthaelt(metainfo, "<screenshot")) << datei.path();
        EXPECT_TRUE(enthaelt(metainfo, "<developer_name>Spielesammlung</developer_name>")) << datei.path();
    }
    EXPECT_TRUE(enthaelt(feld("Maintainer"), ".invalid>")) << "an address that reaches nobody, in the domain "
                                                              "reserved for them";

    // The same tree built again with the addresses given; only what they change is made anew.
    fs::remove(quelle / "debian/debhelper-build-stamp");
    const auto [neu, bericht] = bauen("SPIELE_HOMEPAGE=https://example.org/spiele/ "
                                      "SPIELE_BILDER=https://example.org/spiele/bilder "
                                      "SPIELE_BETREUER='Ada Beispiel <ada@example.org>'",
                                      "-nc");
    ASSERT_TRUE(neu) << bericht;
    EXPECT_EQ(feld("Homepage"), "https://example.org/spiele/");
    EXPECT_EQ(feld("Maintainer"), "Ada Beispiel <ada@example.org>");
    const fs::path neuerInhalt = ordner / "mit-adressen";
    ausgabe("dpkg-deb -x " + inAnfuehrung(deb()) + " " + inAnfuehrung(neuerInhalt.string()));
    const std::string metainfo =
        dateiInhalt(neuerInhalt / "usr/share/metainfo/de.spielesammlung.Wabenfall.metainfo.xml");
    EXPECT_TRUE(enthaelt(metainfo, "<url type=\"homepage\">https://example.org/spiele/</url>")) << metainfo;
    EXPECT_TRUE(enthaelt(metainfo, "<image>https://example.org/spiele/bilder/wabenfall.png</image>"))
        << metainfo;
    const auto [sauber, lintian] = ausgabe("lintian --fail-on error,warning,info " + inAnfuehrung(changes()));
    EXPECT_TRUE(sauber) << lintian;
}

} // namespace
