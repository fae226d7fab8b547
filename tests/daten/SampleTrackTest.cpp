// The sound kit: where a voice lands in a stereo track, the fades that keep sounds from
// clicking, and a saved track read back as it was made.

#include "SampleTrack.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Tonspur, PanPutsAVoiceLeftRightOrEquallyInBoth) {
    struct Case {
        float pan;
        float left;
        float right;
        const char* why;
    };
    const float centre = std::sqrt(0.5f);
    const Case cases[] = {
        {-1.f, 1.f, 0.f, "all left"},
        {1.f, 0.f, 1.f, "all right"},
        {0.f, centre, centre, "the middle keeps the power of one side"},
        {-5.f, 1.f, 0.f, "beyond the edge stays at the edge"},
    };
    for (const Case& f : cases) {
        SampleTrack track(1000, 2, 0.01);
        track.mix(std::vector<float>(10, 1.f), 0.0, 1.f, f.pan);
        EXPECT_NEAR(track.sample(3, 0), f.left, 1e-5) << f.why;
        EXPECT_NEAR(track.sample(3, 1), f.right, 1e-5) << f.why;
    }
}

TEST(Tonspur, MixingAddsAtItsStartAndCutsAtTheEnd) {
    SampleTrack track(1000, 1, 0.010);
    track.mix(std::vector<float>(4, 0.25f), 0.008, 2.f); // starts at sample 8, two fit
    track.mix(std::vector<float>(3, 0.1f), 0.009);
    EXPECT_FLOAT_EQ(track.sample(7, 0), 0.f);
    EXPECT_FLOAT_EQ(track.sample(8, 0), 0.5f);
    EXPECT_FLOAT_EQ(track.sample(9, 0), 0.6f);
    EXPECT_EQ(track.length(), 10u);
}

TEST(Tonspur, FadedEdgesAreSilentAndTheMiddleUntouched) {
    SampleTrack track(1000, 2, 1.0);
    track.mix(std::vector<float>(1000, 0.8f), 0.0);
    track.fade(0.05, 0.1);
    EXPECT_FLOAT_EQ(track.sample(0, 0), 0.f);
    EXPECT_FLOAT_EQ(track.sample(999, 1), 0.f);
    EXPECT_NEAR(track.sample(25, 0), 0.4f * std::sqrt(0.5f), 1e-3) << "half-way up the fade";
    EXPECT_FLOAT_EQ(track.sample(500, 1), 0.8f * std::sqrt(0.5f));
    track.normalise(0.5f);
    EXPECT_NEAR(track.sample(500, 0), 0.5f, 1e-6);
}

TEST(Tonspur, SavedWaveReadsBackSampleForSample) {
    SampleTrack track(22050, 2, 0.1);
    track.mix(sound::sine(441.0, 0.1, 22050), 0.0, 0.5f, -0.5f);
    track.fade(0.005, 0.005);
    const fs::path path = fs::temp_directory_path() / ("klang-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(track.save(path.string()));
    sf::InputSoundFile file;
    ASSERT_TRUE(file.openFromFile(path.string()));
    EXPECT_EQ(file.getChannelCount(), 2u);
    EXPECT_EQ(file.getSampleRate(), 22050u);
    std::vector<sf::Int16> readBack(static_cast<std::size_t>(file.getSampleCount()));
    readBack.resize(static_cast<std::size_t>(file.read(readBack.data(), readBack.size())));
    EXPECT_EQ(readBack, track.asInt16());
    EXPECT_FALSE(fs::exists(path.parent_path() / (path.stem().string() + ".neu.wav")));
    fs::remove(path);
}

TEST(Klang, LargestStepFindsAClickInEitherChannel) {
    std::vector<sf::Int16> smooth = {0, 0, 10, 10, 20, 20, 10, 10};
    EXPECT_EQ(sound::largestStep(smooth, 2), 10);
    std::vector<sf::Int16> crack = smooth;
    crack[5] = 9000; // right channel jumps
    EXPECT_EQ(sound::largestStep(crack, 2), 8990);
}
