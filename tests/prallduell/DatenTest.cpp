// The committed pictures and sounds the duel loads: their sizes, and sounds that tell the
// two sides apart and start and end in silence.
#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace prallduell {

namespace {

const std::string Folder = std::string(TEST_SOURCE_DIR) + "/Daten/Prallduell/";

TEST(PrallduellDaten, PicturesHaveTheSizesTheGameCountsOn) {
    const struct {
        const char* file;
        unsigned width, height;
        bool clearCorners; // drawn on a transparent ground
    } cases[] = {
        {"Grafik/Hintergrund.png", 800, 600, false},
        {"Grafik/Schläger.png", 16, 90, true},
        {"Grafik/Ball.png", 20, 20, true},
        {"Grafik/PU1.png", 40, 40, true},
        {"Grafik/PU2.png", 40, 40, true},
        {"Grafik/PU3.png", 40, 40, true},
        {"Grafik/PU4.png", 40, 40, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        sf::Image picture;
        ASSERT_TRUE(picture.loadFromFile(Folder + c.file));
        EXPECT_EQ(picture.getSize(), sf::Vector2u(c.width, c.height));
        const sf::Uint8 corner = picture.getPixel(0, 0).a;
        EXPECT_EQ(corner == 0, c.clearCorners);
        EXPECT_EQ(picture.getPixel(c.width / 2, c.height / 2).a, 255) << "solid in the middle";
    }
}

TEST(PrallduellDaten, TheCourtIsOpaqueAtEveryPixel) {
    // The duel lays the court over the last frame without blending; a see-through pixel would
    // show what was there before instead of the court.
    sf::Image court;
    ASSERT_TRUE(court.loadFromFile(Folder + "Grafik/Hintergrund.png"));
    int seeThrough = 0;
    for (unsigned y = 0; y < court.getSize().y; ++y)
        for (unsigned x = 0; x < court.getSize().x; ++x)
            seeThrough += court.getPixel(x, y).a != 255 ? 1 : 0;
    EXPECT_EQ(seeThrough, 0);
}

struct Loudness {
    double left = 0, right = 0;
    sf::Int16 first = 0, last = 0;
    double seconds = 0;
};

Loudness measure(const std::string& file) {
    sf::InputSoundFile sound;
    Loudness l;
    if (!sound.openFromFile(file) || sound.getChannelCount() != 2)
        return l;
    std::vector<sf::Int16> samples(static_cast<std::size_t>(sound.getSampleCount()));
    samples.resize(static_cast<std::size_t>(sound.read(samples.data(), samples.size())));
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        l.left += std::abs(samples[i]);
        l.right += std::abs(samples[i + 1]);
    }
    l.first = samples.empty() ? 1 : std::max(std::abs(samples.front()), std::abs(samples[1]));
    l.last = samples.empty() ? 1 : std::max(std::abs(samples.back()), std::abs(samples[samples.size() - 2]));
    l.seconds = static_cast<double>(samples.size() / 2) / sound.getSampleRate();
    return l;
}

TEST(PrallduellDaten, SoundsAreShortStereoAndSoundFromTheirSide) {
    const struct {
        const char* file;
        int side; // -1 left, 0 middle, +1 right
    } cases[] = {
        {"Sound/Tock.wav", 0},   {"Sound/Dong.wav", 0},  {"Sound/TockL.wav", -1}, {"Sound/TickL.wav", -1},
        {"Sound/TingL.wav", -1}, {"Sound/TockR.wav", 1}, {"Sound/TickR.wav", 1},  {"Sound/TingR.wav", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Loudness l = measure(Folder + c.file);
        ASSERT_GT(l.left + l.right, 0) << "a stereo sound";
        EXPECT_LE(l.seconds, 1.5) << "short";
        EXPECT_EQ(l.first, 0) << "starts from silence";
        EXPECT_EQ(l.last, 0) << "fades to silence";
        const double balance = (l.right - l.left) / (l.right + l.left);
        if (c.side == 0)
            EXPECT_NEAR(balance, 0.0, 0.05);
        else
            EXPECT_GT(balance * c.side, 0.5) << "clearly from its side";
    }
}

} // namespace

} // namespace prallduell
