// The committed data must be exactly what the generator makes: a changed drawing that was
// not regenerated, or a generator that draws differently on each run, shows up here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Generator, WritesExactlyTheCommittedFiles) {
    const fs::path target = fs::temp_directory_path() / ("datengenerator-" + std::to_string(::getpid()));
    fs::remove_all(target);
    const std::string command = std::string(TEST_BIN_DIR) + "/datengenerator " + target.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path data = fs::path(TEST_SOURCE_DIR) / "Daten";
    for (const auto& entry : fs::recursive_directory_iterator(target)) {
        if (!entry.is_regular_file())
            continue;
        EXPECT_EQ(entry.path().string().find(".neu."), std::string::npos) << "temporary file left behind";
        const fs::path part = fs::relative(entry.path(), target);
        const fs::path committed = data / part;
        ASSERT_TRUE(fs::exists(committed)) << part << " is made but not in Daten/";
        EXPECT_TRUE(content(entry.path()) == content(committed))
            << part << " differs: run tools/daten-erzeugen.sh";
    }
    // And it does make every file the games load.
    const char* expected[] = {
        "Fonts/sansation.ttf",
        "Fonts/LICENSE",
        "Kartenwirt/Grafik/Hintergrund.png",
        "Kartenwirt/Grafik/KarteHinten.png",
        "Kartenwirt/Grafik/Kartensatz.png",
        "Zeigerkunst/Tuuuut.ogg",
        "Prallduell/Grafik/Hintergrund.png",
        "Prallduell/Grafik/Schläger.png",
        "Prallduell/Grafik/Ball.png",
        "Prallduell/Grafik/PU1.png",
        "Prallduell/Grafik/PU2.png",
        "Prallduell/Grafik/PU3.png",
        "Prallduell/Grafik/PU4.png",
        "Prallduell/Sound/Tock.wav",
        "Prallduell/Sound/TockL.wav",
        "Prallduell/Sound/TockR.wav",
        "Prallduell/Sound/TickL.wav",
        "Prallduell/Sound/TickR.wav",
        "Prallduell/Sound/TingL.wav",
        "Prallduell/Sound/TingR.wav",
        "Prallduell/Sound/Dong.wav",
        "Symbole/Kartenwirt-48.png",
        "Symbole/Kartenwirt-64.png",
        "Symbole/Kartenwirt-128.png",
        "Symbole/Kartenwirt-256.png",
        "Symbole/Kartenwirt.svg",
        "Symbole/Mauerball-48.png",
        "Symbole/Mauerball-64.png",
        "Symbole/Mauerball-128.png",
        "Symbole/Mauerball-256.png",
        "Symbole/Mauerball.svg",
        "Symbole/Wabenfall-48.png",
        "Symbole/Wabenfall-64.png",
        "Symbole/Wabenfall-128.png",
        "Symbole/Wabenfall-256.png",
        "Symbole/Wabenfall.svg",
        "Symbole/Prallduell-48.png",
        "Symbole/Prallduell-64.png",
        "Symbole/Prallduell-128.png",
        "Symbole/Prallduell-256.png",
        "Symbole/Prallduell.svg",
        "Symbole/Zeigerkunst-48.png",
        "Symbole/Zeigerkunst-64.png",
        "Symbole/Zeigerkunst-128.png",
        "Symbole/Zeigerkunst-256.png",
        "Symbole/Zeigerkunst.svg",
        "Wabenfall/Musik/Nikolaus.ogg",
        "Wabenfall/Musik/Tannebaum.ogg",
        "Wabenfall/Musik/Alle Jahre.ogg",
        "Mauerball/Grafik/Hintergrund.png",
        "Mauerball/Grafik/Stein_F.png",
        "Mauerball/Grafik/Stein_P.png",
        "Mauerball/Grafik/Stein_N.png",
        "Mauerball/Grafik/Ball.png",
        "Mauerball/Grafik/Schlaeger.png",
        "Mauerball/Sound/Wand.wav",
        "Mauerball/Sound/Schlaeger.wav",
        "Mauerball/Sound/Verschwindet.wav",
        "Mauerball/Level/0.mb",
        "Mauerball/Level/1.mb",
        "Mauerball/Level/2.mb",
        "Mauerball/Level/3.mb",
        "Mauerball/Level/4.mb",
        "Mauerball/Level/5.mb",
        "Mauerball/Level/6.mb",
        "Mauerball/Level/7.mb",
        "Mauerball/Level/8.mb",
        "Mauerball/Level/9.mb",
        "Mauerball/Level/10.mb",
        "Mauerball/Level/11.mb",
        "Mauerball/Level/12.mb",
        "Mauerball/Level/13.mb",
        "Mauerball/Level/14.mb",
        "Mauerball/Level/15.mb",
        "Wabenfall/Grafik/Hintergrund.png",
        "Wabenfall/Grafik/Spielfeld.png",
        "Wabenfall/Grafik/Hexagon0_w.png",
        "Wabenfall/Grafik/Hexagon1_w.png",
        "Wabenfall/Grafik/Hexagon2_w.png",
        "Wabenfall/Grafik/Hexagon3_w.png",
        "Wabenfall/Grafik/Hexagon4_w.png",
    };
    for (const char* part : expected)
        EXPECT_TRUE(fs::is_regular_file(target / part)) << part;
    fs::remove_all(target);
}
