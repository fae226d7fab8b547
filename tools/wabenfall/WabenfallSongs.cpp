#include "WabenfallSongs.hpp"

#include "Files.hpp"
#include "Synthesizer.hpp"

#include <cmath>

namespace wabenfall {

namespace {

// ---------------------------------------------------------------------------------------
// The tunes, one verse each, as a singer's book has them: the melody with its words in the
// comments, and one chord symbol per beat or bar above it. Lengths in beats (a quarter
// note is one beat).

// "Lasst uns froh und munter sein", F major, 2/4.
const std::vector<Note> kNikolausMelody = {
    {"C5", .5},  {"C5", .5},  {"C5", .5},   {"D5", .5},               // Lasst uns froh und
    {"C5", .5},  {"Bb4", .5}, {"A4", 1},                              // mun-ter sein
    {"Bb4", .5}, {"Bb4", .5}, {"Bb4", .5},  {"C5", .5},               // und uns recht von
    {"Bb4", .5}, {"A4", .5},  {"G4", 1},                              // Her-zen freun.
    {"A4", .5},  {"A4", .5},  {"Bb4", .5},  {"Bb4", .5},              // Lus-tig, lus-tig,
    {"C5", .5},  {"D5", .25}, {"C5", .25},  {"Bb4", .5},  {"A4", .5}, // tra-la-la-la-la,
    {"C5", .5},  {"C5", .5},  {"C5", .25},  {"C5", .25},  {"D5", .5}, // bald ist Ni-ko-laus-
    {"C5", .5},  {"Bb4", .5}, {"A4", 1},                              // a-bend da,
    {"Bb4", .5}, {"Bb4", .5}, {"Bb4", .25}, {"Bb4", .25}, {"C5", .5}, // bald ist Ni-ko-laus-
    {"A4", .5},  {"G4", .5},  {"F4", 1},                              // a-bend da!
};
const std::vector<Note> kNikolausChords = {
    {"F", 2},             // Lasst uns froh und
    {"C7", 1}, {"F", 1},  // munter sein
    {"Bb", 2},            // und uns recht von
    {"C7", 2},            // Herzen freun.
    {"F", 1},  {"Gm", 1}, // Lustig, lustig,
    {"F", 1},  {"C7", 1}, // tralalala,
    {"F", 2},             // bald ist Nikolaus-
    {"C7", 1}, {"F", 1},  // abend da,
    {"Bb", 2},            // bald ist Nikolaus-
    {"C7", 1}, {"F", 1},  // abend da!
};

// "O Tannenbaum", G major, 3/4, with a pickup of one beat; the last bar is short by that
// beat, which the next verse's pickup fills.
const std::vector<Note> kTannenbaumMelody = {
    {"D4", 1},                                         // O
    {"G4", .75}, {"G4", .25}, {"G4", 1},   {"A4", 1},  // Tan-nen-baum, o
    {"B4", .75}, {"B4", .25}, {"B4", 1.5}, {"B4", .5}, // Tan-nen-baum, wie
    {"A4", .5},  {"B4", .5},  {"C5", 1},   {"F#4", 1}, // treu sind dei-ne
    {"A4", 1},   {"G4", 1},   {"D5", 1},               // Blät-ter! Du
    {"D5", .5},  {"B4", .5},  {"E5", 1.5}, {"D5", .5}, // grünst nicht nur zur
    {"D5", .5},  {"C5", .5},  {"C5", 1.5}, {"C5", .5}, // Som-mer-zeit, nein
    {"C5", .5},  {"A4", .5},  {"D5", 1.5}, {"C5", .5}, // auch im Win-ter,
    {"C5", .5},  {"B4", .5},  {"B4", 1},   {"D4", 1},  // wenn es schneit. O
    {"G4", .75}, {"G4", .25}, {"G4", 1},   {"A4", 1},  // Tan-nen-baum, o
    {"B4", .75}, {"B4", .25}, {"B4", 1.5}, {"B4", .5}, // Tan-nen-baum, wie
    {"A4", .5},  {"B4", .5},  {"C5", 1},   {"F#4", 1}, // treu sind dei-ne
    {"A4", 1},   {"G4", 1},                            // Blät-ter!
};
const std::vector<Note> kTannenbaumChords = {
    {"G", 3},             // Tannenbaum, o
    {"G", 3},             // Tannenbaum, wie
    {"Am", 1}, {"D7", 2}, // treu sind deine
    {"D7", 1}, {"G", 2},  // Blätter! Du
    {"G", 1},  {"C", 2},  // grünst nicht nur zur
    {"D7", 3},            // Sommerzeit, nein
    {"Am", 1}, {"D7", 2}, // auch im Winter,
    {"G", 2},  {"D7", 1}, // wenn es schneit. O
    {"G", 3},             // Tannenbaum, o
    {"G", 2},  {"Em", 1}, // Tannenbaum, wie
    {"Am", 1}, {"D7", 2}, // treu sind deine
    {"D7", 1}, {"G", 2},  // Blätter!
};

// "Alle Jahre wieder", F major, 4/4.
const std::vector<Note> kAlleJahreMelody = {
    {"C5", 1}, {"C5", 1}, {"D5", 1},  {"C5", 1}, {"Bb4", 2}, {"A4", 2}, // Al-le Jah-re wie-der
    {"A4", 1}, {"A4", 1}, {"Bb4", 1}, {"A4", 1}, {"G4", 4},             // kommt das Chris-tus-kind
    {"C5", 1}, {"C5", 1}, {"D5", 1},  {"C5", 1}, {"Bb4", 2}, {"A4", 2}, // auf die Er-de nie-der,
    {"G4", 1}, {"G4", 1}, {"A4", 1},  {"G4", 1}, {"F4", 4},             // wo wir Men-schen sind.
};
const std::vector<Note> kAlleJahreChords = {
    {"F", 2},  {"Bb", 1}, {"F", 1},  // Alle Jahre
    {"C7", 2}, {"F", 2},             // wieder
    {"F", 2},  {"Bb", 1}, {"F", 1},  // kommt das Christus-
    {"C", 4},                        // kind
    {"F", 2},  {"Bb", 1}, {"F", 1},  // auf die Erde
    {"C7", 2}, {"F", 2},             // nieder,
    {"C7", 2}, {"F", 1},  {"C7", 1}, // wo wir Menschen
    {"F", 4},                        // sind.
};

// ---------------------------------------------------------------------------------------
// The arrangement every song shares: a short prelude on the tune's last line, three verses
// that change their colours, and a postlude that ends on a held chord.

// A tune as the arrangement reads it.
struct Tune {
    const char* title;
    const char* file;
    double tempo;  // beats per minute
    int barBeats;  // beats per bar
    double pickup; // beats of the pickup before the first bar
    const std::vector<Note>& melody;
    const std::vector<Note>& chords;
    int frameBars;     // bars of the last line that the prelude and postlude play
    bool interlude;    // a short tune wants the prelude once more between verses 2 and 3
    int chordVoicing;  // lowest MIDI note of the held chords; they span one octave up
    Timbre timbres[3]; // the melody's timbre in each verse
};

// One stroke of the bass in a bar: when, which step of the chord, how long.
struct BassStroke {
    double beat;
    int interval; // semitones above the root: 0, 7 (the fifth), 12 (the octave)
    double length;
};

constexpr int kBassLowest = 40; // E2: the bass's root lies in E2..D#3
constexpr double kTail = 3.0;   // seconds after the last beat for the echo to end
constexpr double kFadeIn = 0.4; // seconds of the track's own fades
constexpr double kFadeOut = 2.5;
constexpr float kReverbShare = 0.3f;
constexpr int kClosingBars = 2;          // the last chord is held this many bars
constexpr double kClosingStretch = 1.15; // the postlude's line is played this much broader

// Levels of the voices before the whole is levelled.
constexpr float kMelody = 0.5f;
constexpr float kOctave = 0.16f; // the melody an octave up on bells, in the last verse
constexpr float kChord = 0.085f; // each tone of a held chord
constexpr float kBroken = 0.13f;
constexpr float kBass = 0.3f;
// The melody's level in each verse: the second, over the broken chords, a little softer.
constexpr float kVerseLevel[3] = {1.f, 0.85f, 1.f};

// The chord that sounds at a beat of the chord line.
std::string chordAt(const std::vector<Note>& chords, double beat) {
    double to = 0.0;
    for (const Note& a : chords) {
        to += a.beats;
        if (beat < to - 1e-9)
            return a.pitch;
    }
    return chords.empty() ? "-" : chords.back().pitch;
}

std::string names(const std::vector<int>& semitones) {
    std::string text;
    for (int h : semitones)
        text += (text.empty() ? "" : " ") + notes::name(h);
    return text;
}

// The chords held, each voiced in the octave above from; a chord that repeats is held on
// rather than struck again.
std::vector<Note> held(const std::vector<Note>& chords, int from) {
    std::vector<Note> line;
    std::string before;
    for (const Note& a : chords) {
        if (!line.empty() && a.pitch == before) {
            line.back().beats += a.beats;
            continue;
        }
        line.push_back({names(notes::voicing(a.pitch, from, from + 11)), a.beats});
        before = a.pitch;
    }
    return line;
}

// The chords broken into eighths that climb and fall through an octave and a half.
std::vector<Note> broken(const std::vector<Note>& chords, int from) {
    std::vector<Note> line;
    for (const Note& a : chords) {
        const std::vector<int> tones = notes::voicing(a.pitch, from, from + 17);
        if (tones.empty()) { // a rest in the chord line
            line.push_back({"-", a.beats});
            continue;
        }
        std::vector<int> rising = tones;
        for (std::size_t i = tones.size() - 1; i-- > 1;)
            rising.push_back(tones[i]); // and back down, without repeating the turns
        for (double s = 0.0; s < a.beats - 1e-9; s += 0.5)
            line.push_back({notes::name(rising[static_cast<std::size_t>(s * 2) % rising.size()]),
                            std::min(0.5, a.beats - s)});
    }
    return line;
}

// The bass line under the chords, bar by bar after the pattern.
std::vector<Note> bass(const std::vector<Note>& chords, int barBeats,
                       const std::vector<BassStroke>& pattern) {
    std::vector<Note> line;
    const double end = notes::length(chords);
    double beat = 0.0;
    for (double bar = 0.0; bar < end - 1e-9; bar += barBeats) {
        for (const BassStroke& b : pattern) {
            const double when = bar + b.beat;
            if (when >= end - 1e-9)
                break;
            if (when > beat + 1e-9)
                line.push_back({"-", when - beat});
            const int root = notes::root(chordAt(chords, when), kBassLowest);
            const double length = std::min(b.length, end - when);
            line.push_back({root < 0 ? "-" : notes::name(root + b.interval), length});
            beat = when + length;
        }
    }
    return line;
}

// Simple bass for the first verse, a walking one (root, fifth, octave) for the others.
std::vector<BassStroke> plainBass(int barBeats) {
    if (barBeats == 3)
        return {{0, 0, 2}, {2, 7, 1}};
    if (barBeats == 2)
        return {{0, 0, 1}, {1, 7, 1}};
    return {{0, 0, 2}, {2, 7, 2}};
}
std::vector<BassStroke> walkingBass(int barBeats) {
    if (barBeats == 3)
        return {{0, 0, 1}, {1, 7, 1}, {2, 12, 1}};
    if (barBeats == 2)
        return {{0, 0, .5}, {.5, 12, .5}, {1, 7, .5}, {1.5, 12, .5}};
    return {{0, 0, 1}, {1, 7, 1}, {2, 12, 1}, {3, 7, 1}};
}

// The prelude (and interlude, and postlude): the tune's last line on bells over its chords.
// Returns the beats of the score it took.
double frame(Score& p, const Tune& s, double at, const Timbre& timbre, float level, double stretch) {
    const double verseLength = notes::length(s.chords);
    const double from = verseLength - s.frameBars * s.barBeats;
    // The melody's beats run ahead of the chords' by the pickup.
    p.add(notes::excerpt(s.melody, from + s.pickup, verseLength + s.pickup - 1e-6), at, timbre, level,
          stretch);
    const std::vector<Note> chords = notes::excerpt(s.chords, from, verseLength);
    p.add(held(chords, s.chordVoicing), at, Timbre::organ(), kChord, stretch);
    p.add(bass(chords, s.barBeats, plainBass(s.barBeats)), at, Timbre::bass(), kBass, stretch);
    return s.frameBars * s.barBeats * stretch;
}

Song arrange(const Tune& s) {
    Score p(s.tempo, s.barBeats);
    const double verseLength = notes::length(s.chords);
    double beat = 0.0;

    beat += frame(p, s, beat, Timbre::bell(), kMelody * 0.7f, 1.0);

    std::vector<double> verses;
    for (int verse = 0; verse < 3; ++verse) {
        verses.push_back(beat - s.pickup);
        p.add(s.melody, beat - s.pickup, s.timbres[verse], kMelody * kVerseLevel[verse]);
        const float chordLevel = verse == 1 ? kChord * 0.7f : kChord;
        p.add(held(s.chords, s.chordVoicing), beat, Timbre::organ(), chordLevel);
        p.add(bass(s.chords, s.barBeats, verse == 0 ? plainBass(s.barBeats) : walkingBass(s.barBeats)), beat,
              Timbre::bass(), kBass);
        if (verse == 1)
            p.add(broken(s.chords, s.chordVoicing + 12), beat, Timbre::celesta(), kBroken);
        if (verse == 2)
            p.add(notes::transposed(s.melody, 12), beat - s.pickup, Timbre::bell(), kOctave);
        beat += verseLength;
        if (verse == 1 && s.interlude)
            beat += frame(p, s, beat, Timbre::bell(), kMelody * 0.7f, 1.0);
    }

    beat += frame(p, s, beat, s.timbres[0], kMelody * 0.8f, kClosingStretch);
    // The last chord held, with the tonic rung once more high up on a bell.
    const std::string ending = s.chords.back().pitch;
    const double heldBeats = kClosingBars * s.barBeats;
    p.add(held({{ending, heldBeats}}, s.chordVoicing), beat, Timbre::organ(), kChord);
    p.add({{notes::name(notes::root(ending, kBassLowest)), heldBeats}}, beat, Timbre::bass(), kBass);
    p.add({{notes::name(notes::root(ending, 72)), heldBeats}}, beat, Timbre::bell(), kMelody * 0.6f);
    return {s.title, s.file, p, verses};
}

} // namespace

std::vector<Song> songs() {
    // Title and file; tempo, beats per bar, pickup; tune and chords; bars of the prelude,
    // an interlude or not, lowest note of the held chords; the melody's timbre per verse.
    // clang-format off
    const Tune tunes[] = {
        {"Lasst uns froh und munter sein", "Musik/Nikolaus.ogg", // a short tune in lively eighths
         76, 2, 0,
         kNikolausMelody, kNikolausChords,
         4, true, 53,
         {Timbre::celesta(), Timbre::epiano(), Timbre::celesta()}},
        {"O Tannenbaum", "Musik/Tannebaum.ogg", // a gentle waltz
         100, 3, 1,
         kTannenbaumMelody, kTannenbaumChords,
         4, false, 50,
         {Timbre::epiano(), Timbre::celesta(), Timbre::epiano()}},
        {"Alle Jahre wieder", "Musik/Alle Jahre.ogg", // a calm hymn, like a music box
         84, 4, 0,
         kAlleJahreMelody, kAlleJahreChords,
         2, false, 53,
         {Timbre::bell(), Timbre::epiano(), Timbre::celesta()}},
    };
    // clang-format on
    std::vector<Song> all;
    for (const Tune& s : tunes)
        all.push_back(arrange(s));
    return all;
}

SampleTrack recording(const Song& song) {
    const Synthesizer synthesizer(kSampleRate);
    SampleTrack track = Synthesizer::withReverb(synthesizer.play(song.score, kTail), kReverbShare);
    track.normalise(kPeak);
    track.fade(kFadeIn, kFadeOut);
    return track;
}

bool writeSongs(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Wabenfall/Musik";
    if (!makeFolder(dataFolder + "/Wabenfall") || !makeFolder(folder))
        return false;
    bool ok = true;
    for (const Song& song : songs())
        ok = recording(song).save(dataFolder + "/Wabenfall/" + song.file) && ok;
    return ok;
}

} // namespace wabenfall
