// The battle's three committed songs, as the game decodes them: mono, one to two minutes
// long, all at one level, faded at both ends, without a click, and each verse opening with
// the tune that their title promises, over the bass and chord of its key.

#include "WabenfallSongs.hpp"
#include "Pitch.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

struct Decoded {
    unsigned channels = 0;
    unsigned rate = 0;
    std::vector<sf::Int16> samples;
    std::vector<float> asFloats; // the same samples, for measuring pitches
};

// Each file decoded once for all tests.
const Decoded& decoded(const std::string& file) {
    static std::map<std::string, Decoded> cache;
    auto found = cache.find(file);
    if (found != cache.end())
        return found->second;
    Decoded d;
    sf::InputSoundFile f;
    if (f.openFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Wabenfall/" + file)) {
        d.channels = f.getChannelCount();
        d.rate = f.getSampleRate();
        d.samples.resize(static_cast<std::size_t>(f.getSampleCount()));
        d.samples.resize(static_cast<std::size_t>(f.read(d.samples.data(), d.samples.size())));
        d.asFloats.assign(d.samples.begin(), d.samples.end());
    }
    return cache.emplace(file, std::move(d)).first->second;
}

int peak(const std::vector<sf::Int16>& p) {
    int s = 0;
    for (sf::Int16 x : p)
        s = std::max(s, std::abs(static_cast<int>(x)));
    return s;
}

// The score of the song saved under `file`, or null.
const wabenfall::Song* songFor(const std::string& file) {
    static const std::vector<wabenfall::Song> songs = wabenfall::songs();
    for (const wabenfall::Song& l : songs)
        if (l.file == file)
            return &l;
    return nullptr;
}

const char* const kFiles[] = {"Musik/Nikolaus.ogg", "Musik/Tannebaum.ogg", "Musik/Alle Jahre.ogg"};

} // namespace

TEST(WabenfallLieder, EachSongDecodesAsMonoOfOneToTwoMinutes) {
    for (const char* file : kFiles) {
        const Decoded& d = decoded(file);
        ASSERT_FALSE(d.samples.empty()) << file << " does not decode";
        EXPECT_EQ(d.channels, 1u) << file;
        EXPECT_EQ(d.rate, 22050u) << file;
        const double seconds = static_cast<double>(d.samples.size()) / std::max(1u, d.rate);
        EXPECT_GE(seconds, 60.0) << file;
        EXPECT_LE(seconds, 120.0) << file;
    }
}

TEST(WabenfallLieder, AllSongsPeakAtOneLevelWithoutClipping) {
    // Levelled close to full scale (between -3 and -0.5 dB), within 1 dB of each other, so
    // the playlist does not jump in loudness from song to song.
    std::vector<int> peaks;
    for (const char* file : kFiles) {
        const Decoded& d = decoded(file);
        ASSERT_FALSE(d.samples.empty()) << file;
        const int s = peak(d.samples);
        EXPECT_GE(s, 0.708 * 32767) << file;
        EXPECT_LE(s, 0.944 * 32767) << file;
        peaks.push_back(s);
    }
    const auto [quietest, loudest] = std::minmax_element(peaks.begin(), peaks.end());
    EXPECT_LE(20.0 * std::log10(static_cast<double>(*loudest) / *quietest), 1.0);
}

TEST(WabenfallLieder, SongsFadeInAndOutAndNeverClick) {
    for (const char* file : kFiles) {
        const Decoded& d = decoded(file);
        ASSERT_GT(d.samples.size(), 2u * d.rate) << file;
        const std::vector<sf::Int16>& p = d.samples;
        const int s = peak(p);
        // A click is a step towards silence or back: as large as the wave itself. The songs'
        // steepest steps must stay far below that.
        EXPECT_LT(sound::largestStep(p, 1), s / 4) << file;
        // A step also bends the wave as sharply as it is high, while music, even a loud high
        // note, bends gently from sample to sample: the second difference finds smaller clicks.
        int kink = 0;
        for (std::size_t i = 1; i + 1 < p.size(); ++i)
            kink = std::max(kink, std::abs(p[i + 1] - 2 * p[i] + p[i - 1]));
        EXPECT_LT(kink, s / 5) << file;
        // The first and the last hundredth of a second are all but silent.
        const std::size_t margin = d.rate / 100;
        const std::vector<sf::Int16> start(p.begin(), p.begin() + margin), end(p.end() - margin, p.end());
        EXPECT_LT(peak(start), s / 100) << file << " starts on a step";
        EXPECT_LT(peak(end), s / 100) << file << " ends on a step";
    }
}

TEST(WabenfallLieder, EveryVerseOpensWithTheTune) {
    // Two or three verses, each beginning with the tune's opening phrase as it is sung, in
    // this game's keys: each note's strongest semitone near the melody is the note itself,
    // whatever else the verse plays around it.
    struct Tone {
        int midi;
        double beats;
    };
    struct Case {
        const char* file;
        std::vector<Tone> start;
    };
    // C4 = 60, A4 = 69.
    const Case cases[] = {
        // Lasst uns froh und munter sein, und uns recht von Herzen freun (F major)
        {"Musik/Nikolaus.ogg",
         {{72, .5},
          {72, .5},
          {72, .5},
          {74, .5},
          {72, .5},
          {70, .5},
          {69, 1},
          {70, .5},
          {70, .5},
          {70, .5},
          {72, .5},
          {70, .5},
          {69, .5},
          {67, 1}}},
        // O Tannenbaum, o Tannenbaum (G major)
        {"Musik/Tannebaum.ogg",
         {{62, 1}, {67, .75}, {67, .25}, {67, 1}, {69, 1}, {71, .75}, {71, .25}, {71, 1.5}}},
        // Alle Jahre wieder, kommt das Christuskind (F major)
        {"Musik/Alle Jahre.ogg",
         {{72, 1}, {72, 1}, {74, 1}, {72, 1}, {70, 2}, {69, 2}, {69, 1}, {69, 1}, {70, 1}, {69, 1}, {67, 4}}},
    };
    for (const Case& f : cases) {
        const wabenfall::Song* song = songFor(f.file);
        const Decoded& d = decoded(f.file);
        ASSERT_TRUE(song && !d.samples.empty()) << f.file;
        const std::vector<float>& p = d.asFloats;
        int lowest = 127, highest = 0;
        for (const Tone& t : f.start) {
            lowest = std::min(lowest, t.midi);
            highest = std::max(highest, t.midi);
        }
        EXPECT_GE(song->verses.size(), 2u) << f.file;
        EXPECT_LE(song->verses.size(), 3u) << f.file;
        for (std::size_t verse = 0; verse < song->verses.size(); ++verse) {
            double beat = song->verses[verse];
            for (std::size_t i = 0; i < f.start.size(); ++i) {
                const Tone& t = f.start[i];
                // The middle of the note: past its attack and the previous note's release.
                const double from = song->score.seconds(beat + 0.3 * t.beats);
                const double to = std::min(from + 0.4, song->score.seconds(beat + 0.95 * t.beats));
                const int heard = pitch::strongestSemitone(p, static_cast<std::size_t>(from * d.rate),
                                                           static_cast<std::size_t>(to * d.rate), lowest - 5,
                                                           highest + 5, d.rate);
                EXPECT_EQ(heard, t.midi)
                    << f.file << ", verse " << verse + 1 << ", note " << i + 1 << " at " << from << " s";
                beat += t.beats;
            }
        }
    }
}

TEST(WabenfallLieder, FirstVerseStandsOnBassAndChordOfItsKey) {
    // Each song begins its first verse on its key's chord: the bass plays the tonic in the
    // octave from E2 (MIDI 40), and the three strongest tones below the melody, from C3 (48)
    // to F4 (65), belong to the tonic triad.
    struct Case {
        const char* file;
        int tonic;              // pitch class: C 0 .. B 11
        std::vector<int> triad; // pitch classes of the tonic triad
    };
    const Case cases[] = {
        {"Musik/Nikolaus.ogg", 5, {5, 9, 0}},   // F major: F A C
        {"Musik/Tannebaum.ogg", 7, {7, 11, 2}}, // G major: G B D
        {"Musik/Alle Jahre.ogg", 5, {5, 9, 0}}, // F major
    };
    for (const Case& f : cases) {
        const wabenfall::Song* song = songFor(f.file);
        const Decoded& d = decoded(f.file);
        ASSERT_TRUE(song && !d.samples.empty()) << f.file;
        const std::vector<float>& p = d.asFloats;
        // The first downbeat of the verse: its melody may begin a pickup earlier.
        ASSERT_FALSE(song->verses.empty()) << f.file;
        double one = song->verses.front();
        while (std::fmod(one, song->score.beatsPerBar()) > 1e-9)
            one += 0.5;
        const std::size_t from = static_cast<std::size_t>((song->score.seconds(one) + 0.05) * d.rate);
        const std::size_t to = static_cast<std::size_t>(song->score.seconds(one + 0.95) * d.rate);

        const int bass = pitch::strongestSemitone(p, from, to, 40, 51, d.rate);
        EXPECT_EQ(bass % 12, f.tonic) << f.file << ": the bass plays MIDI " << bass;

        std::vector<std::pair<double, int>> tones;
        for (int m = 48; m <= 65; ++m)
            tones.push_back({pitch::strength(p, from, to, pitch::hz(m), d.rate), m});
        std::sort(tones.rbegin(), tones.rend());
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(std::find(f.triad.begin(), f.triad.end(), tones[i].second % 12), f.triad.end())
                << f.file << ": MIDI " << tones[i].second << " is not in the key's chord";
    }
}
