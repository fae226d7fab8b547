// The installed games, started through their launchers the way the desktop menu starts them:
// with a fresh home folder, a per-user tree that the launcher makes, and an installed tree
// that must stay exactly as the install left it.
#include "Farbvergleich.hpp"
#include "GameProcess.hpp"
#include "Installation.hpp"
#include "StandingClock.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Reaction = 10000ms;

// The saves of the two games that write, relative to the per-user Daten/ folder.
const char* const Highscore = "Zeigerkunst/Highscore.txt";
const char* const Status = "Mauerball/Level/Status";

// Where things stand in the card game's 800 x 600 window.
const sf::Vector2i NormalOutline(784, 300); // right frame edge of "Normaler Einsatz"
const sf::Vector2i HighOutline(407, 266);   // top frame edge of "Hoher Einsatz"
const sf::Vector2i NormalMiddle(660, 300);
const sf::IntRect Centre(250, 250, 300, 100);

bool isLink(const fs::path& pfad) {
    return fs::is_symlink(fs::symlink_status(pfad));
}

class Starter : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            tisch.loadFromFile((installation.daten() / "Kartenwirt/Grafik/Hintergrund.png").string()));
    }

    // The launcher's environment: a home folder of its own and, when given, XDG_DATA_HOME.
    static GameProcess::Options fuer(const fs::path& home, const std::optional<std::string>& xdg) {
        GameProcess::Options optionen;
        optionen.environment = {{"HOME", home.string()}};
        if (xdg)
            optionen.environment.emplace_back("XDG_DATA_HOME", *xdg);
        return optionen;
    }

    // A game started through something (the launcher itself, or a command that ends by
    // starting it). The test's copy of the checkout's data goes, so only the launcher's tree
    // can give the game its data.
    static void vorbereiten(GameProcess& spiel) { fs::remove_all(spiel.dataDir()); }

    // The card game shows the bare table in the window's middle, or the stake buttons' frames
    // on it: its picture came through the per-user tree.
    bool zeigtTisch(const sf::Image& bild) const {
        for (int y = Centre.top; y < Centre.top + Centre.height; ++y)
            for (int x = Centre.left; x < Centre.left + Centre.width; ++x)
                if (colourDistance(bild.getPixel(x, y), tisch.getPixel(x, y)) > 60)
                    return false;
        return true;
    }

    bool zeigtEinsatzKnoepfe(const sf::Image& bild) const {
        const sf::Color rahmen(255, 255, 255, 80);
        return colourDistance(bild.getPixel(NormalOutline.x, NormalOutline.y),
                              blendOver(rahmen, tisch.getPixel(NormalOutline.x, NormalOutline.y))) <= 12 &&
               colourDistance(bild.getPixel(HighOutline.x, HighOutline.y),
                              blendOver(rahmen, tisch.getPixel(HighOutline.x, HighOutline.y))) <= 12;
    }

    // Starts the card game, waits for its table, closes the window and expects a clean end.
    void kartenwirtOeffnen(GameProcess& spiel, const GameProcess::Options& optionen) {
        vorbereiten(spiel);
        spiel.start(optionen);
        spiel.waitForWindow("Kartenwirt", FirstWindow);
        // The greeting's bare table for the first 3 s, the stake buttons on it afterwards.
        EXPECT_TRUE(spiel.waitForScreen(
            [&](const sf::Image& b) { return zeigtTisch(b) || zeigtEinsatzKnoepfe(b); }, Reaction))
            << "no table\n"
            << spiel.evidence();
        spiel.closeWindow();
        const std::optional<GameProcess::ExitStatus> ende = spiel.waitForExit(Reaction);
        ASSERT_TRUE(ende.has_value()) << "the card game did not close";
        EXPECT_TRUE(ende->success()) << ende->describe() << "\n" << spiel.evidence();
    }

    void kartenwirtOeffnen(const fs::path& home, const std::optional<std::string>& xdg) {
        GameProcess spiel(installation.starter("kartenwirt"));
        kartenwirtOeffnen(spiel, fuer(home, xdg));
    }

    // Every installed data file has its link in the user's tree, pointing at the installed file.
    void erwarteVerlinkt(const fs::path& baum) const {
        for (const auto& eintrag : fs::recursive_directory_iterator(installation.daten())) {
            if (!eintrag.is_regular_file())
                continue;
            const fs::path teil = eintrag.path().lexically_relative(installation.daten());
            const fs::path link = baum / "Daten" / teil;
            EXPECT_TRUE(isLink(link)) << link;
            EXPECT_TRUE(fs::equivalent(link, eintrag.path())) << link;
        }
    }

    Installation installation;
    fs::path home = installation.ordner() / "home";
    fs::path xdg = installation.ordner() / "xdg";
    sf::Image tisch;
};

TEST_F(Starter, BothGamesPlayThroughTheirLaunchersAndSaveOnlyIntoTheUsersTree) {
    const Bestand vorher = bestandAufnehmen(installation.stufe());
    const fs::path baum = xdg / "spielesammlung";

    {
        // A stake in the card game.
        GameProcess spiel(installation.starter("kartenwirt"));
        vorbereiten(spiel);
        spiel.start(fuer(home, xdg.string()));
        spiel.waitForWindow("Kartenwirt", FirstWindow);
        ASSERT_TRUE(spiel.waitForScreen([&](const sf::Image& b) { return zeigtEinsatzKnoepfe(b); }, Reaction))
            << spiel.evidence();
        spiel.click(NormalMiddle.x, NormalMiddle.y);
        EXPECT_TRUE(
            spiel.waitForScreen([&](const sf::Image& b) { return !zeigtEinsatzKnoepfe(b); }, Reaction))
            << "the stake buttons stayed after the stake";
        spiel.closeWindow();
        const std::optional<GameProcess::ExitStatus> ende = spiel.waitForExit(Reaction);
        ASSERT_TRUE(ende.has_value()) << "the card game did not close";
        EXPECT_TRUE(ende->success()) << ende->describe();
    }
    {
        // A whole run of the trainer up to its saved list, its clocks standing: each of three
        // jumps of theirs ends one exercise of 30 s.
        GameProcess spiel(installation.starter("zeigerkunst"));
        vorbereiten(spiel);
        StandingClock uhr;
        GameProcess::Options optionen = fuer(home, xdg.string());
        for (const auto& eintrag : uhr.options().environment)
            optionen.environment.push_back(eintrag);
        spiel.start(optionen);
        spiel.waitForWindow("Zeigerkunst", FirstWindow);
        spiel.moveMouse(400, 300);
        for (int uebung = 0; uebung < 3; ++uebung)
            uhr.advance(31.0);
        const fs::path liste = baum / "Daten" / Highscore;
        ASSERT_TRUE(
            GameProcess::waitUntil([&] { return fs::is_regular_file(fs::symlink_status(liste)); }, Reaction))
            << "no highscore file in the user's tree\n"
            << spiel.evidence();
        spiel.closeWindow();
        const std::optional<GameProcess::ExitStatus> ende = spiel.waitForExit(Reaction);
        ASSERT_TRUE(ende.has_value()) << "the trainer did not close";
        EXPECT_TRUE(ende->success()) << ende->describe();
        EXPECT_FALSE(dateiInhalt(liste).empty());
    }

    erwarteVerlinkt(baum);
    EXPECT_TRUE(fs::is_directory(baum / "Start/Kartenwirt"));
    EXPECT_TRUE(vorher == bestandAufnehmen(installation.stufe())) << "the installed tree changed";
    EXPECT_FALSE(fs::exists(home / ".local")) << "XDG_DATA_HOME was given, the home folder is not used";
}

TEST_F(Starter, ASecondUserGetsATreeOfTheirOwnAndLeavesTheFirstUsersAlone) {
    const fs::path ersterBaum = xdg / "spielesammlung";
    const fs::path zweiterBaum = installation.ordner() / "zweiter" / "spielesammlung";
    kartenwirtOeffnen(home, xdg.string());
    dateiSchreiben(ersterBaum / "Daten" / Highscore, "123\n");
    const Bestand ersterVorher = bestandAufnehmen(ersterBaum);

    kartenwirtOeffnen(installation.ordner() / "zweiter-home", zweiterBaum.parent_path().string());

    erwarteVerlinkt(zweiterBaum);
    EXPECT_FALSE(fs::exists(zweiterBaum / "Daten" / Highscore)) << "a save went over to the second user";
    EXPECT_TRUE(ersterVorher == bestandAufnehmen(ersterBaum)) << "the first user's tree changed";
}

TEST_F(Starter, WithoutAUsableXdgDataHomeTheTreeLiesInTheHomeFolder) {
    struct Fall {
        const char* wie;
        std::optional<std::string> xdg; // nothing: not set at all
    };
    const Fall faelle[] = {
        {"unset", std::nullopt}, {"empty", std::string()}, {"relative", std::string("rel/daten")}};
    int nummer = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        const fs::path eigenesHome = home / std::to_string(nummer++);
        fs::create_directories(eigenesHome);
        if (fall.xdg) {
            kartenwirtOeffnen(eigenesHome, fall.xdg);
        } else {
            // The test's own environment may carry XDG_DATA_HOME: env takes it away.
            GameProcess spiel("/usr/bin/env");
            GameProcess::Options optionen = fuer(eigenesHome, std::nullopt);
            optionen.arguments = {"-u", "XDG_DATA_HOME", installation.starter("kartenwirt")};
            kartenwirtOeffnen(spiel, optionen);
        }
        erwarteVerlinkt(eigenesHome / ".local/share/spielesammlung");
    }
}

TEST_F(Starter, WithNeitherXdgDataHomeNorHomeItSaysSoInEnglishAndStartsNoGame) {
    GameProcess spiel("/usr/bin/env");
    GameProcess::Options optionen;
    optionen.arguments = {"-u", "HOME", "-u", "XDG_DATA_HOME", installation.starter("kartenwirt")};
    spiel.start(optionen);
    const std::optional<GameProcess::ExitStatus> ende = spiel.waitForExit(Reaction);
    ASSERT_TRUE(ende.has_value()) << "the launcher is still running\n" << spiel.log();
    EXPECT_FALSE(ende->success()) << ende->describe();
    EXPECT_NE(spiel.log().find("Kartenwirt: HOME is not set"), std::string::npos) << spiel.log();
}

TEST_F(Starter, AReadOnlyInstalledTreeIsEnough) {
    // The installed /usr mounted read-only in a namespace of the launcher's own: no write
    // there can succeed, for root neither.
    const std::string schreibschutz =
        "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && exec \"$2\"";
    const std::string probe = "unshare -rm sh -c '" + schreibschutz + "' sh '" + installation.usr().string() +
                              "' /bin/true >/dev/null 2>&1";
    if (std::system(probe.c_str()) != 0)
        GTEST_SKIP() << "no user and mount namespaces here to mount the tree read-only";
    GameProcess spiel("/usr/bin/unshare");
    GameProcess::Options optionen = fuer(home, xdg.string());
    optionen.arguments = {"-rm",
                          "sh",
                          "-c",
                          schreibschutz,
                          "sh",
                          installation.usr().string(),
                          installation.starter("kartenwirt")};
    kartenwirtOeffnen(spiel, optionen);
    erwarteVerlinkt(xdg / "spielesammlung");
}

TEST_F(Starter, BlanksInTheInstalledAndTheUsersPaths) {
    installation.verschieben(installation.ordner() / "Programme mit Leerzeichen" / "und noch eins");
    ASSERT_TRUE(tisch.loadFromFile((installation.daten() / "Kartenwirt/Grafik/Hintergrund.png").string()));
    const fs::path mitLeer = installation.ordner() / "Eigene Dateien" / "Meine Spiele";
    kartenwirtOeffnen(home, mitLeer.string());
    erwarteVerlinkt(mitLeer / "spielesammlung");
}

TEST_F(Starter, ATreeFromAnOlderVersionGetsTheFilesAddedSinceAndLosesTheRemovedOnes) {
    const fs::path baum = xdg / "spielesammlung";
    // The older version had a level this one no longer ships, and lacked one it has now.
    dateiSchreiben(installation.daten() / "Mauerball/Level/7.mb", "alt");
    kartenwirtOeffnen(home, xdg.string());
    ASSERT_TRUE(isLink(baum / "Daten/Mauerball/Level/7.mb"));
    fs::remove(installation.daten() / "Mauerball/Level/7.mb");
    dateiSchreiben(installation.daten() / "Mauerball/Level/8.mb", "neu");
    dateiSchreiben(baum / "Daten" / Status, "7");

    kartenwirtOeffnen(home, xdg.string());

    EXPECT_FALSE(isLink(baum / "Daten/Mauerball/Level/7.mb")) << "a link to a file no longer installed";
    EXPECT_EQ(dateiInhalt(baum / "Daten/Mauerball/Level/8.mb"), "neu");
    EXPECT_EQ(dateiInhalt(baum / "Daten" / Status), "7");
    erwarteVerlinkt(baum);
}

TEST_F(Starter, ATreeMadeByAnotherInstallationLinksToTheOneStartedNow) {
    // Another copy of the collection, say a build installed under /usr/local before the
    // package came, made the tree first; both stay in place.
    const fs::path andere = installation.ordner() / "andere";
    fs::copy(installation.stufe(), andere, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    {
        GameProcess spiel((andere / "usr/games/kartenwirt").string());
        kartenwirtOeffnen(spiel, fuer(home, xdg.string()));
    }
    const fs::path baum = xdg / "spielesammlung";
    ASSERT_TRUE(fs::equivalent(baum / "Daten/Fonts/LICENSE",
                               andere / "usr/share/games/spielesammlung/Fonts/LICENSE"));
    dateiSchreiben(baum / "Daten" / Highscore, "5\n");

    kartenwirtOeffnen(home, xdg.string());

    erwarteVerlinkt(baum);
    EXPECT_EQ(dateiInhalt(baum / "Daten" / Highscore), "5\n");
}

TEST_F(Starter, ALinkThatNamesTheInstalledDataButLeadsElsewhereGoesAndThePlayersOwnLinksStay) {
    const fs::path baum = xdg / "spielesammlung";
    kartenwirtOeffnen(home, xdg.string());
    const fs::path daten = fs::canonical(installation.daten());

    // A file of the player's elsewhere, and links to it that read as if they led into the
    // installed data: where the brick game once wrote its temporary file, and in the place of
    // an installed picture.
    const fs::path opfer = installation.ordner() / "opfer";
    dateiSchreiben(opfer, "nicht anfassen");
    std::string hinauf;
    for (auto teil = daten.begin(); teil != daten.end(); ++teil)
        hinauf += "../";
    const fs::path ueberDaten = daten.string() + "/" + hinauf + opfer.relative_path().string();
    ASSERT_TRUE(fs::equivalent(ueberDaten, opfer));
    const fs::path tempLink = baum / "Daten/Mauerball/Level/Status.neu";
    const fs::path bildLink = baum / "Daten/Kartenwirt/Grafik/Hintergrund.png";
    fs::create_symlink(ueberDaten, tempLink);
    fs::remove(bildLink);
    fs::create_symlink(ueberDaten, bildLink);

    // The player keeps the brick game's levels and status in a folder of their own, a note of
    // theirs elsewhere too, and has a link that leads nowhere just now.
    const fs::path sync = installation.ordner() / "sync";
    fs::create_directories(sync / "Level");
    dateiSchreiben(sync / "Level/Status", "3");
    dateiSchreiben(sync / "Notiz.txt", "77\n");
    fs::remove_all(baum / "Daten/Mauerball/Level");
    fs::create_directory_symlink(sync / "Level", baum / "Daten/Mauerball/Level");
    fs::create_symlink(sync / "Notiz.txt", baum / "Daten/Zeigerkunst/Notiz.txt");
    fs::create_symlink(installation.ordner() / "usb/Notizen", baum / "Daten/Mauerball/Notizen");

    kartenwirtOeffnen(home, xdg.string());

    EXPECT_FALSE(fs::exists(fs::symlink_status(tempLink)))
        << "a link into the installed data by its text only";
    EXPECT_TRUE(isLink(bildLink));
    EXPECT_TRUE(fs::equivalent(bildLink, installation.daten() / "Kartenwirt/Grafik/Hintergrund.png"));
    EXPECT_EQ(dateiInhalt(opfer), "nicht anfassen");

    EXPECT_TRUE(isLink(baum / "Daten/Mauerball/Level")) << "the player's folder was replaced";
    EXPECT_EQ(fs::read_symlink(baum / "Daten/Mauerball/Level"), sync / "Level");
    EXPECT_EQ(dateiInhalt(sync / "Level/Status"), "3");
    EXPECT_TRUE(fs::equivalent(sync / "Level/0.mb", installation.daten() / "Mauerball/Level/0.mb"))
        << "the levels are linked into the player's folder";
    EXPECT_EQ(fs::read_symlink(baum / "Daten/Zeigerkunst/Notiz.txt"), sync / "Notiz.txt");
    EXPECT_TRUE(isLink(baum / "Daten/Mauerball/Notizen"));
    erwarteVerlinkt(baum);
}

TEST_F(Starter, TheLauncherNeverDeletesOrReplacesTheUsersSaves) {
    const fs::path baum = xdg / "spielesammlung";
    // Written by hand, so a rewrite would not look the same.
    const std::string liste = "100000.0\r\n  7\r\n";
    dateiSchreiben(baum / "Daten" / Highscore, liste);
    dateiSchreiben(baum / "Daten" / Status, " 3\n");
    // Even if an installed tree carried files of those names, the user's stay.
    dateiSchreiben(installation.daten() / Highscore, "0\n");
    dateiSchreiben(installation.daten() / Status, "0");

    kartenwirtOeffnen(home, xdg.string());
    {
        // The trainer reads its list through the tree; Escape ends it without writing.
        GameProcess spiel(installation.starter("zeigerkunst"));
        vorbereiten(spiel);
        spiel.start(fuer(home, xdg.string()));
        spiel.waitForWindow("Zeigerkunst", FirstWindow);
        spiel.moveMouse(200, 200);
        spiel.pressKey("Escape");
        const std::optional<GameProcess::ExitStatus> ende = spiel.waitForExit(Reaction);
        ASSERT_TRUE(ende.has_value()) << "Escape did not end the trainer";
        EXPECT_TRUE(ende->success()) << ende->describe();
    }

    for (const char* save : {Highscore, Status}) {
        SCOPED_TRACE(save);
        EXPECT_FALSE(isLink(baum / "Daten" / save));
        EXPECT_TRUE(fs::is_regular_file(baum / "Daten" / save));
    }
    EXPECT_EQ(dateiInhalt(baum / "Daten" / Highscore), liste);
    EXPECT_EQ(dateiInhalt(baum / "Daten" / Status), " 3\n");
}

} // namespace
