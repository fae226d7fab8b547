// The sound kit: where a voice lands in a stereo track, the fades that keep sounds from
// clicking, and a saved track read back as it was made.

#include "Klang.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Tonspur, PanPutsAVoiceLeftRightOrEquallyInBoth) {
    struct Fall {
        float pan;
        float links;
        float rechts;
        const char* warum;
    };
    const float mitte = std::sqrt(0.5f);
    const Fall faelle[] = {
        {-1.f, 1.f, 0.f, "all left"},
        {1.f, 0.f, 1.f, "all right"},
        {0.f, mitte, mitte, "the middle keeps the power of one side"},
        {-5.f, 1.f, 0.f, "beyond the edge stays at the edge"},
    };
    for (const Fall& f : faelle) {
        Tonspur spur(1000, 2, 0.01);
        spur.mischen(std::vector<float>(10, 1.f), 0.0, 1.f, f.pan);
        EXPECT_NEAR(spur.probe(3, 0), f.links, 1e-5) << f.warum;
        EXPECT_NEAR(spur.probe(3, 1), f.rechts, 1e-5) << f.warum;
    }
}

TEST(Tonspur, MixingAddsAtItsStartAndCutsAtTheEnd) {
    Tonspur spur(1000, 1, 0.010);
    spur.mischen(std::vector<float>(4, 0.25f), 0.008, 2.f); // starts at sample 8, two fit
    spur.mischen(std::vector<float>(3, 0.1f), 0.009);
    EXPECT_FLOAT_EQ(spur.probe(7, 0), 0.f);
    EXPECT_FLOAT_EQ(spur.probe(8, 0), 0.5f);
    EXPECT_FLOAT_EQ(spur.probe(9, 0), 0.6f);
    EXPECT_EQ(spur.laenge(), 10u);
}

TEST(Tonspur, FadedEdgesAreSilentAndTheMiddleUntouched) {
    Tonspur spur(1000, 2, 1.0);
    spur.mischen(std::vector<float>(1000, 0.8f), 0.0);
    spur.blenden(0.05, 0.1);
    EXPECT_FLOAT_EQ(spur.probe(0, 0), 0.f);
    EXPECT_FLOAT_EQ(spur.probe(999, 1), 0.f);
    EXPECT_NEAR(spur.probe(25, 0), 0.4f * std::sqrt(0.5f), 1e-3) << "half-way up the fade";
    EXPECT_FLOAT_EQ(spur.probe(500, 1), 0.8f * std::sqrt(0.5f));
    spur.normalisieren(0.5f);
    EXPECT_NEAR(spur.probe(500, 0), 0.5f, 1e-6);
}

TEST(Tonspur, SavedWaveReadsBackSampleForSample) {
    Tonspur spur(22050, 2, 0.1);
    spur.mischen(klang::sinus(441.0, 0.1, 22050), 0.0, 0.5f, -0.5f);
    spur.blenden(0.005, 0.005);
    const fs::path pfad = fs::temp_directory_path() / ("klang-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(spur.speichern(pfad.string()));
    sf::InputSoundFile datei;
    ASSERT_TRUE(datei.openFromFile(pfad.string()));
    EXPECT_EQ(datei.getChannelCount(), 2u);
    EXPECT_EQ(datei.getSampleRate(), 22050u);
    std::vector<sf::Int16> gelesen(static_cast<std::size_t>(datei.getSampleCount()));
    gelesen.resize(static_cast<std::size_t>(datei.read(gelesen.data(), gelesen.size())));
    EXPECT_EQ(gelesen, spur.alsGanzzahlen());
    EXPECT_FALSE(fs::exists(pfad.parent_path() / (pfad.stem().string() + ".neu.wav")));
    fs::remove(pfad);
}

TEST(Klang, LargestStepFindsAClickInEitherChannel) {
    std::vector<sf::Int16> glatt = {0, 0, 10, 10, 20, 20, 10, 10};
    EXPECT_EQ(klang::groessterSprung(glatt, 2), 10);
    std::vector<sf::Int16> knack = glatt;
    knack[5] = 9000; // right channel jumps
    EXPECT_EQ(klang::groessterSprung(knack, 2), 8990);
}
