// The battle's three committed songs, as the game decodes them: mono, one to two minutes
// long, all at one level, faded at both ends, without a click, and each verse opening with
// the tune that their title promises, over the bass and chord of its key.

#include "WabenfallLieder.hpp"
#include "Tonhoehe.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

struct Dekodiert {
    unsigned kanaele = 0;
    unsigned rate = 0;
    std::vector<sf::Int16> proben;
    std::vector<float> alsZahlen; // the same samples, for measuring pitches
};

// Each file decoded once for all tests.
const Dekodiert& dekodiert(const std::string& datei) {
    static std::map<std::string, Dekodiert> schon;
    auto gefunden = schon.find(datei);
    if (gefunden != schon.end())
        return gefunden->second;
    Dekodiert d;
    sf::InputSoundFile f;
    if (f.openFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Wabenfall/" + datei)) {
        d.kanaele = f.getChannelCount();
        d.rate = f.getSampleRate();
        d.proben.resize(static_cast<std::size_t>(f.getSampleCount()));
        d.proben.resize(static_cast<std::size_t>(f.read(d.proben.data(), d.proben.size())));
        d.alsZahlen.assign(d.proben.begin(), d.proben.end());
    }
    return schon.emplace(datei, std::move(d)).first->second;
}

int spitze(const std::vector<sf::Int16>& p) {
    int s = 0;
    for (sf::Int16 x : p)
        s = std::max(s, std::abs(static_cast<int>(x)));
    return s;
}

// The score of the song saved under datei, or null.
const wabenfall::Lied* liedZu(const std::string& datei) {
    static const std::vector<wabenfall::Lied> lieder = wabenfall::lieder();
    for (const wabenfall::Lied& l : lieder)
        if (l.datei == datei)
            return &l;
    return nullptr;
}

const char* const kDateien[] = {"Musik/Nikolaus.ogg", "Musik/Tannebaum.ogg", "Musik/Alle Jahre.ogg"};

} // namespace

TEST(WabenfallLieder, EachSongDecodesAsMonoOfOneToTwoMinutes) {
    for (const char* datei : kDateien) {
        const Dekodiert& d = dekodiert(datei);
        ASSERT_FALSE(d.proben.empty()) << datei << " does not decode";
        EXPECT_EQ(d.kanaele, 1u) << datei;
        EXPECT_EQ(d.rate, 22050u) << datei;
        const double sekunden = static_cast<double>(d.proben.size()) / std::max(1u, d.rate);
        EXPECT_GE(sekunden, 60.0) << datei;
        EXPECT_LE(sekunden, 120.0) << datei;
    }
}

TEST(WabenfallLieder, AllSongsPeakAtOneLevelWithoutClipping) {
    // Levelled close to full scale (between -3 and -0.5 dB), within 1 dB of each other, so
    // the playlist does not jump in loudness from song to song.
    std::vector<int> spitzen;
    for (const char* datei : kDateien) {
        const Dekodiert& d = dekodiert(datei);
        ASSERT_FALSE(d.proben.empty()) << datei;
        const int s = spitze(d.proben);
        EXPECT_GE(s, 0.708 * 32767) << datei;
        EXPECT_LE(s, 0.944 * 32767) << datei;
        spitzen.push_back(s);
    }
    const auto [leiseste, lauteste] = std::minmax_element(spitzen.begin(), spitzen.end());
    EXPECT_LE(20.0 * std::log10(static_cast<double>(*lauteste) / *leiseste), 1.0);
}

TEST(WabenfallLieder, SongsFadeInAndOutAndNeverClick) {
    for (const char* datei : kDateien) {
        const Dekodiert& d = dekodiert(datei);
        ASSERT_GT(d.proben.size(), 2u * d.rate) << datei;
        const std::vector<sf::Int16>& p = d.proben;
        const int s = spitze(p);
        // A click is a step towards silence or back: as large as the wave itself. The songs'
        // steepest steps must stay far below that.
        EXPECT_LT(klang::groessterSprung(p, 1), s / 4) << datei;
        // A step also bends the wave as sharply as it is high, while music, even a loud high
        // note, bends gently from sample to sample: the second difference finds smaller clicks.
        int knick = 0;
        for (std::size_t i = 1; i + 1 < p.size(); ++i)
            knick = std::max(knick, std::abs(p[i + 1] - 2 * p[i] + p[i - 1]));
        EXPECT_LT(knick, s / 5) << datei;
        // The first and the last hundredth of a second are all but silent.
        const std::size_t rand = d.rate / 100;
        const std::vector<sf::Int16> anfang(p.begin(), p.begin() + rand), ende(p.end() - rand, p.end());
        EXPECT_LT(spitze(anfang), s / 100) << datei << " starts on a step";
        EXPECT_LT(spitze(ende), s / 100) << datei << " ends on a step";
    }
}

TEST(WabenfallLieder, EveryVerseOpensWithTheTune) {
    // Two or three verses, each beginning with the tune's opening phrase as it is sung, in
    // this game's keys: each note's strongest semitone near the melody is the note itself,
    // whatever else the verse plays around it.
    struct Ton {
        int midi;
        double schlaege;
    };
    struct Fall {
        const char* datei;
        std::vector<Ton> anfang;
    };
    // C4 = 60, A4 = 69.
    const Fall faelle[] = {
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
    for (const Fall& f : faelle) {
        const wabenfall::Lied* lied = liedZu(f.datei);
        const Dekodiert& d = dekodiert(f.datei);
        ASSERT_TRUE(lied && !d.proben.empty()) << f.datei;
        const std::vector<float>& p = d.alsZahlen;
        int tiefste = 127, hoechste = 0;
        for (const Ton& t : f.anfang) {
            tiefste = std::min(tiefste, t.midi);
            hoechste = std::max(hoechste, t.midi);
        }
        EXPECT_GE(lied->strophen.size(), 2u) << f.datei;
        EXPECT_LE(lied->strophen.size(), 3u) << f.datei;
        for (std::size_t vers = 0; vers < lied->strophen.size(); ++vers) {
            double schlag = lied->strophen[vers];
            for (std::size_t i = 0; i < f.anfang.size(); ++i) {
                const Ton& t = f.anfang[i];
                // The middle of the note: past its attack and the previous note's release.
                const double von = lied->partitur.sekunden(schlag + 0.3 * t.schlaege);
                const double bis = std::min(von + 0.4, lied->partitur.sekunden(schlag + 0.95 * t.schlaege));
                const int gehoert = tonhoehe::staerksterHalbton(p, static_cast<std::size_t>(von * d.rate),
                                                                static_cast<std::size_t>(bis * d.rate),
                                                                tiefste - 5, hoechste + 5, d.rate);
                EXPECT_EQ(gehoert, t.midi)
                    << f.datei << ", verse " << vers + 1 << ", note " << i + 1 << " at " << von << " s";
                schlag += t.schlaege;
            }
        }
    }
}

TEST(WabenfallLieder, FirstVerseStandsOnBassAndChordOfItsKey) {
    // Each song begins its first verse on its key's chord: the bass plays the tonic in the
    // octave from E2 (MIDI 40), and the three strongest tones below the melody, from C3 (48)
    // to F4 (65), belong to the tonic triad.
    struct Fall {
        const char* datei;
        int tonika;                 // pitch class: C 0 .. B 11
        std::vector<int> dreiklang; // pitch classes of the tonic triad
    };
    const Fall faelle[] = {
        {"Musik/Nikolaus.ogg", 5, {5, 9, 0}},   // F major: F A C
        {"Musik/Tannebaum.ogg", 7, {7, 11, 2}}, // G major: G B D
        {"Musik/Alle Jahre.ogg", 5, {5, 9, 0}}, // F major
    };
    for (const Fall& f : faelle) {
        const wabenfall::Lied* lied = liedZu(f.datei);
        const Dekodiert& d = dekodiert(f.datei);
        ASSERT_TRUE(lied && !d.proben.empty()) << f.datei;
        const std::vector<float>& p = d.alsZahlen;
        // The first downbeat of the verse: its melody may begin a pickup earlier.
        ASSERT_FALSE(lied->strophen.empty()) << f.datei;
        double eins = lied->strophen.front();
        while (std::fmod(eins, lied->partitur.taktSchlaege()) > 1e-9)
            eins += 0.5;
        const std::size_t von = static_cast<std::size_t>((lied->partitur.sekunden(eins) + 0.05) * d.rate);
        const std::size_t bis = static_cast<std::size_t>(lied->partitur.sekunden(eins + 0.95) * d.rate);

        const int bass = tonhoehe::staerksterHalbton(p, von, bis, 40, 51, d.rate);
        EXPECT_EQ(bass % 12, f.tonika) << f.datei << ": the bass plays MIDI " << bass;

        std::vector<std::pair<double, int>> toene;
        for (int m = 48; m <= 65; ++m)
            toene.push_back({tonhoehe::staerke(p, von, bis, tonhoehe::hz(m), d.rate), m});
        std::sort(toene.rbegin(), toene.rend());
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(std::find(f.dreiklang.begin(), f.dreiklang.end(), toene[i].second % 12),
                      f.dreiklang.end())
                << f.datei << ": MIDI " << toene[i].second << " is not in the key's chord";
    }
}
