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

std::string inhalt(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

} // namespace

TEST(Generator, WritesExactlyTheCommittedFiles) {
    const fs::path ziel = fs::temp_directory_path() / ("datengenerator-" + std::to_string(::getpid()));
    fs::remove_all(ziel);
    const std::string befehl = std::string(TEST_BIN_DIR) + "/datengenerator " + ziel.string();
    ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;

    const fs::path daten = fs::path(TEST_SOURCE_DIR) / "Daten";
    for (const auto& eintrag : fs::recursive_directory_iterator(ziel)) {
        if (!eintrag.is_regular_file())
            continue;
        EXPECT_EQ(eintrag.path().string().find(".neu."), std::string::npos) << "temporary file left behind";
        const fs::path teil = fs::relative(eintrag.path(), ziel);
        const fs::path committed = daten / teil;
        ASSERT_TRUE(fs::exists(committed)) << teil << " is made but not in Daten/";
        EXPECT_TRUE(inhalt(eintrag.path()) == inhalt(committed))
            << teil << " differs: run tools/daten-erzeugen.sh";
    }
    // And it does make every file the games load.
    const char* erwartet[] = {"Fonts/sansation.ttf",
                              "Fonts/LICENSE",
                              "Kartenwirt/Grafik/Hintergrund.png",
                              "Kartenwirt/Grafik/KarteHinten.png",
                              "Kartenwirt/Grafik/Kartensatz.png",
                              "Zeigerkunst/Tuuuut.ogg",
                              "Wabenfall/Grafik/Hintergrund.png",
                              "Wabenfall/Grafik/Spielfeld.png",
                              "Wabenfall/Grafik/Hexagon0_w.png",
                              "Wabenfall/Grafik/Hexagon1_w.png",
                              "Wabenfall/Grafik/Hexagon2_w.png",
                              "Wabenfall/Grafik/Hexagon3_w.png",
                              "Wabenfall/Grafik/Hexagon4_w.png"};
    for (const char* teil : erwartet)
        EXPECT_TRUE(fs::is_regular_file(ziel / teil)) << teil;
    fs::remove_all(ziel);
}
