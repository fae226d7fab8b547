// Scores are written as note names and chord symbols: each name must give the pitch a
// musician means by it, and each chord the tones of its kind.

#include "Note.hpp"
#include "Score.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(Noten, NamesGiveTheirEqualTemperedFrequency) {
    struct Case {
        const char* name;
        double hz;
        const char* why;
    };
    const Case cases[] = {
        {"A4", 440.0, "the tuning note"},
        {"A3", 220.0, "an octave down halves"},
        {"A5", 880.0, "an octave up doubles"},
        {"C4", 261.6256, "middle C"},
        {"C#4", 277.1826, "a sharp is one semitone up"},
        {"Db4", 277.1826, "a flat names the same key"},
        {"Bb3", 233.0819, "flat below A"},
        {"F#5", 739.9888, "sharp high up"},
        {"B4", 493.8833, "B is the note below C5, not B flat"},
        {"E2", 82.4069, "the bass's lowest string"},
        {"B#3", 261.6256, "B sharp is C of the next octave"},
        {"Cb4", 246.9417, "C flat is B of the octave below"},
    };
    for (const Case& f : cases)
        EXPECT_NEAR(notes::frequency(f.name), f.hz, 0.001) << f.name << ": " << f.why;
}

TEST(Noten, WhatIsNoNoteSoundsAsNothing) {
    const char* nonNotes[] = {"-", "", "H4", "C", "C44", "c4", "C#", "Cx4", "Gb"};
    for (const char* name : nonNotes) {
        EXPECT_EQ(notes::semitone(name), -1) << '"' << name << '"';
        EXPECT_EQ(notes::frequency(name), 0.0) << '"' << name << '"';
    }
}

TEST(Noten, NumbersAndNamesGoBothWays) {
    struct Case {
        int midi;
        const char* name;
    };
    const Case cases[] = {{60, "C4"}, {69, "A4"}, {61, "C#4"}, {59, "B3"}, {40, "E2"}, {84, "C6"}};
    for (const Case& f : cases) {
        EXPECT_EQ(notes::name(f.midi), f.name);
        EXPECT_EQ(notes::semitone(f.name), f.midi) << f.name;
    }
}

TEST(Noten, ChordSymbolsGiveTheToneOfTheirKind) {
    // Pitch classes: C 0, C# 1, D 2, ... B 11; root first.
    struct Case {
        const char* symbol;
        std::vector<int> tones;
    };
    const Case cases[] = {
        {"F", {5, 9, 0}},
        {"Gm", {7, 10, 2}},
        {"C7", {0, 4, 7, 10}},
        {"D7", {2, 6, 9, 0}},
        {"Bb", {10, 2, 5}},
        {"F#m", {6, 9, 1}},
        {"Am7", {9, 0, 4, 7}},
        {"Cmaj7", {0, 4, 7, 11}},
        {"F6", {5, 9, 0, 2}},
        {"Dsus4", {2, 7, 9}},
        {"-", {}},
        {"Cx", {}},
        {"H", {}},
    };
    for (const Case& f : cases)
        EXPECT_EQ(notes::chordTones(f.symbol), f.tones) << f.symbol;
}

TEST(Noten, ChordsAreVoicedWithinTheirRange) {
    // F major between F3 (53) and E4 (64): F3 A3 C4; C7 there: G3 Bb3 C4 E4.
    EXPECT_EQ(notes::voicing("F", 53, 64), (std::vector<int>{53, 57, 60}));
    EXPECT_EQ(notes::voicing("C7", 53, 64), (std::vector<int>{55, 58, 60, 64}));
    EXPECT_TRUE(notes::voicing("-", 53, 64).empty());
    // The bass plays the root in the octave from E2 (40) up.
    EXPECT_EQ(notes::root("F", 40), 41);
    EXPECT_EQ(notes::root("D7", 40), 50);
    EXPECT_EQ(notes::root("E", 40), 40);
    EXPECT_EQ(notes::root("Eb", 40), 51);
}

TEST(Noten, LinesAreCutAndMoved) {
    const std::vector<Note> line = {{"C4", 1}, {"D4 F4", 0.5}, {"-", 0.5}, {"E4", 2}};
    EXPECT_DOUBLE_EQ(notes::length(line), 4.0);
    // From beat 1 to beat 3: the notes starting in there, the last one cut at beat 3.
    const std::vector<Note> part = notes::excerpt(line, 1.0, 3.0);
    ASSERT_EQ(part.size(), 3u);
    EXPECT_EQ(part[0].pitch, "D4 F4");
    EXPECT_EQ(part[2].pitch, "E4");
    EXPECT_DOUBLE_EQ(part[2].beats, 1.0);
    const std::vector<Note> high = notes::transposed(line, 12);
    EXPECT_EQ(high[0].pitch, "C5");
    EXPECT_EQ(high[1].pitch, "D5 F5") << "every tone of a chord moves";
    EXPECT_EQ(high[2].pitch, "-") << "a rest stays a rest";
    EXPECT_DOUBLE_EQ(high[3].beats, 2.0);
}

TEST(Partitur, BeatsTurnIntoSecondsByTheTempo) {
    Score p(120, 4);
    EXPECT_DOUBLE_EQ(p.seconds(4.0), 2.0);
    p.add({{"C4", 1}, {"D4", 3}}, 2.0, Timbre::celesta(), 1.f);
    p.add({{"C3", 2}}, 0.0, Timbre::bass(), 1.f);
    EXPECT_DOUBLE_EQ(p.end(), 6.0) << "the voice that ends last";
    p.add({{"C3", 2}}, 4.0, Timbre::bass(), 1.f, 1.5);
    EXPECT_DOUBLE_EQ(p.end(), 7.0) << "a broadened voice ends later";
}
