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

const char* const Games[] = {"kartenwirt", "mauerball", "wabenfall", "prallduell", "zeigerkunst"};
const char* const Package = "spielesammlung_1.0.0-1_amd64";
const char* const SystemFont = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The two builds of debian-paket-bauen.sh, which the test DebianPaket.Bauen runs first: "ohne"
// without any address, "mit" with every address given.
class DebianPaket : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(deb("ohne")))
            for (const char* tool : {"git", "dpkg-buildpackage", "dh", "lintian", "man"})
                if (!output(std::string("command -v ") + tool).first)
                    GTEST_SKIP() << tool << " is not installed (test.sh installs it)";
        ASSERT_TRUE(fs::exists(deb("ohne"))) << "not built: " << fileContent(folder / "bau.log");
    }

    static std::string deb(const std::string& build) {
        return (folder / build / (std::string(Package) + ".deb")).string();
    }
    static std::string changes(const std::string& build) {
        return (folder / build / (std::string(Package) + ".changes")).string();
    }
    static fs::path content(const std::string& build = "ohne") { return folder / build / "inhalt"; }

    // A field of the package's control file; empty when it has none.
    static std::string field(const std::string& name, const std::string& build = "ohne") {
        std::string value = output("dpkg-deb -f " + quoted(deb(build)) + " " + name).second;
        while (!value.empty() && value.back() == '\n')
            value.pop_back();
        return value;
    }

    // What man shows of a page of the package. A German reader's man looks in the folder "de"
    // of each manual folder first (man -M takes the folder as it is given).
    static std::string man(const std::string& language, const std::string& page) {
        const fs::path manual = content() / "usr/share/man" / (language == "de" ? "de" : "");
        return output("LC_ALL=C.UTF-8 MANWIDTH=200 man -P cat -L " + language + " -M " +
                      quoted(manual.string()) + " " + page)
            .second;
    }

    static inline const fs::path folder = PACKAGE_DIR;
};

TEST_F(DebianPaket, LintianFindsNoErrorNoWarningAndNoUnexplainedInfo) {
    const auto [clean, report] =
        output("lintian --display-info --info --fail-on error,warning,info " + quoted(changes("ohne")));
    EXPECT_TRUE(clean) << report;
    for (const char* stage : {"\nE: ", "\nW: ", "\nI: "})
        EXPECT_FALSE(contains("\n" + report, stage)) << report;

    // Each tag that stays is explained on the line above it, for the package and its source.
    for (const char* file : {"debian/spielesammlung.lintian-overrides", "debian/source/lintian-overrides"}) {
        SCOPED_TRACE(file);
        std::istringstream lines(fileContent(fs::path(TEST_SOURCE_DIR) / file));
        std::string line, previous;
        while (std::getline(lines, line)) {
            if (!line.empty() && line[0] != '#') {
                EXPECT_TRUE(previous.size() > 2 && previous[0] == '#') << "no reason given for: " << line;
            }
            previous = line;
        }
    }
}

TEST_F(DebianPaket, DependsOnWhatTheProgramsLinkAndOnTheSystemsFont) {
    const std::string depends = field("Depends");
    for (const char* package : {"fonts-open-sans", "libsfml-graphics2.5", "libsfml-window2.5",
                                "libsfml-system2.5", "libsfml-audio2.5", "libc6", "libstdc++6"})
        EXPECT_TRUE(contains(depends, package)) << package << " missing in: " << depends;
    EXPECT_FALSE(contains(depends, "-dev")) << "a build package as dependency: " << depends;

    // The games' font is fonts-open-sans's own file, and the package carries no copy of it.
    const fs::path font = content() / "usr/share/games/spielesammlung/Fonts/sansation.ttf";
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(font)));
    EXPECT_EQ(fs::weakly_canonical(font.parent_path() / fs::read_symlink(font)),
              fs::weakly_canonical(content().string() + SystemFont));
    EXPECT_FALSE(fs::exists(content() / "usr/share/games/spielesammlung/Fonts/LICENSE"));
    for (const auto& file : fs::recursive_directory_iterator(content()))
        if (file.path().extension() == ".ttf") {
            EXPECT_TRUE(file.is_symlink()) << file.path() << " is a font file of its own";
        }
}

TEST_F(DebianPaket, HoldsOnlyPlacesBelowUsrAndNamesTheLicences) {
    const auto [listed, list] = output("dpkg-deb -c " + quoted(deb("ohne")));
    ASSERT_TRUE(listed) << list;
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line))
        if (!contains(line, " ./ ") && line.compare(line.size() - 3, 3, " ./") != 0) {
            EXPECT_TRUE(contains(line, " ./usr/")) << "outside /usr: " << line;
        }
    for (const char* game : Games) {
        EXPECT_TRUE(contains(list, std::string(" ./usr/games/") + game + "\n")) << game;
    }

    const std::string copyright = fileContent(content() / "usr/share/doc/spielesammlung/copyright");
    EXPECT_TRUE(contains(copyright, "Files: *\n")) << copyright;
    EXPECT_TRUE(contains(copyright, "License: Expat\n Permission is hereby granted")) << copyright;
    EXPECT_TRUE(contains(copyright, "Files: Daten/Fonts/*\n")) << copyright;
    EXPECT_TRUE(contains(copyright, "License: Apache-2.0\n Licensed under the Apache License")) << copyright;
    EXPECT_FALSE(contains(copyright, "LicenseRef-")) << copyright;
}

// "man <game>" opens the game's page, in English and in German, with the controls, the files
// the game keeps and where, and the exit status.
TEST_F(DebianPaket, EveryGameHasItsManualPageInEnglishAndGerman) {
    for (const char* game : Games) {
        SCOPED_TRACE(game);
        const std::string english = man("en", game);
        for (const char* section : {"NAME", "SYNOPSIS", "CONTROLS", "FILES", "EXIT STATUS"})
            EXPECT_TRUE(contains(english, std::string("\n") + section + "\n")) << section << "\n" << english;
        EXPECT_TRUE(contains(english, "~/.local/share/spielesammlung/")) << english;
        const std::string german = man("de", game);
        for (const char* section : {"BEZEICHNUNG", "BEDIENUNG", "DATEIEN", "EXIT-STATUS"})
            EXPECT_TRUE(contains(german, std::string("\n") + section + "\n")) << section << "\n" << german;
        EXPECT_TRUE(contains(german, "~/.local/share/spielesammlung/")) << german;
    }
    // The two games that keep a file name it.
    EXPECT_TRUE(contains(man("en", "mauerball"), "spielesammlung/Daten/Mauerball/Level/Status"));
    EXPECT_TRUE(contains(man("de", "zeigerkunst"), "spielesammlung/Daten/Zeigerkunst/Highscore.txt"));
    // The controls, as the games' own texts and keys say them.
    EXPECT_TRUE(contains(man("en", "kartenwirt"), "Riskanter Einsatz"));
    EXPECT_TRUE(contains(man("de", "prallduell"), "Q und A"));
    // Every game switches to the full screen with F11; the brick game and the duel pause on P
    // and the Pause key.
    for (const char* game : Games) {
        EXPECT_TRUE(contains(man("en", game), "F11")) << game;
        EXPECT_TRUE(contains(man("de", game), "F11")) << game;
    }
    for (const char* game : {"mauerball", "prallduell"}) {
        EXPECT_TRUE(contains(man("en", game), "P or Pause")) << game;
        EXPECT_TRUE(contains(man("de", game), "P oder Pause")) << game;
    }
}

// No address is made up: without one given, the package and the metainfo name none; given
// at build time, each lands where it belongs.
TEST_F(DebianPaket, AddressesAreOnlyThoseGivenWhenItIsBuilt) {
    EXPECT_EQ(field("Homepage"), "");
    for (const auto& file : fs::directory_iterator(content() / "usr/share/metainfo")) {
        const std::string metainfo = fileContent(file.path());
        EXPECT_FALSE(contains(metainfo, "<url")) << file.path();
        EXPECT_FALSE(contains(metainfo, "<screenshot")) << file.path();
        EXPECT_TRUE(contains(metainfo, "<developer_name>Spielesammlung</developer_name>")) << file.path();
    }
    EXPECT_TRUE(contains(field("Maintainer"), ".invalid>"))
        << "an address that reaches nobody, in the domain reserved for them";

    // Built again with the addresses given (debian-paket-bauen.sh).
    ASSERT_TRUE(fs::exists(deb("mit")));
    EXPECT_EQ(field("Homepage", "mit"), "https://example.org/spiele/");
    EXPECT_EQ(field("Maintainer", "mit"), "Ada Beispiel <ada@example.org>");
    const std::string metainfo =
        fileContent(content("mit") / "usr/share/metainfo/de.spielesammlung.Wabenfall.metainfo.xml");
    EXPECT_TRUE(contains(metainfo, "<url type=\"homepage\">https://example.org/spiele/</url>")) << metainfo;
    EXPECT_TRUE(contains(metainfo, "<image>https://example.org/spiele/bilder/wabenfall.png</image>"))
        << metainfo;
    const auto [clean, lintian] =
        output("lintian --display-info --fail-on error,warning,info " + quoted(changes("mit")));
    EXPECT_TRUE(clean) << lintian;
}

} // namespace
