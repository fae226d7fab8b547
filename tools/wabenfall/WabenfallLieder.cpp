#include "WabenfallLieder.hpp"

#include "Dateien.hpp"
#include "Synthesizer.hpp"

#include <cmath>

namespace wabenfall {

namespace {

// ---------------------------------------------------------------------------------------
// The tunes, one verse each, as a singer's book has them: the melody with its words in the
// comments, and one chord symbol per beat or bar above it. Lengths in beats (a quarter
// note is one beat).

// "Lasst uns froh und munter sein", F major, 2/4.
const std::vector<Note> kNikolausMelodie = {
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
const std::vector<Note> kNikolausAkkorde = {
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
const std::vector<Note> kTannenbaumMelodie = {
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
const std::vector<Note> kTannenbaumAkkorde = {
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
const std::vector<Note> kAlleJahreMelodie = {
    {"C5", 1}, {"C5", 1}, {"D5", 1},  {"C5", 1}, {"Bb4", 2}, {"A4", 2}, // Al-le Jah-re wie-der
    {"A4", 1}, {"A4", 1}, {"Bb4", 1}, {"A4", 1}, {"G4", 4},             // kommt das Chris-tus-kind
    {"C5", 1}, {"C5", 1}, {"D5", 1},  {"C5", 1}, {"Bb4", 2}, {"A4", 2}, // auf die Er-de nie-der,
    {"G4", 1}, {"G4", 1}, {"A4", 1},  {"G4", 1}, {"F4", 4},             // wo wir Men-schen sind.
};
const std::vector<Note> kAlleJahreAkkorde = {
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
struct Satz {
    const char* titel;
    const char* datei;
    double tempo;   // beats per minute
    int takt;       // beats per bar
    double auftakt; // beats of the pickup before the first bar
    const std::vector<Note>& melodie;
    const std::vector<Note>& akkorde;
    int rahmenTakte;      // bars of the last line that the prelude and postlude play
    bool zwischenspiel;   // a short tune wants the prelude once more between verses 2 and 3
    int akkordLage;       // lowest MIDI note of the held chords; they span one octave up
    Klangfarbe farben[3]; // the melody's timbre in each verse
};

// One stroke of the bass in a bar: when, which step of the chord, how long.
struct Bassschlag {
    double schlag;
    int abstand; // semitones above the root: 0, 7 (the fifth), 12 (the octave)
    double laenge;
};

constexpr int kBassTiefste = 40;    // E2: the bass's root lies in E2..D#3
constexpr double kNachklang = 3.0;  // seconds after the last beat for the echo to end
constexpr double kEinblenden = 0.4; // seconds of the track's own fades
constexpr double kAusblenden = 2.5;
constexpr float kHallAnteil = 0.3f;
constexpr int kSchlussTakte = 2;         // the last chord is held this many bars
constexpr double kSchlussDehnung = 1.15; // the postlude's line is played this much broader

// Levels of the voices before the whole is levelled.
constexpr float kMelodie = 0.5f;
constexpr float kOktave = 0.16f;  // the melody an octave up on bells, in the last verse
constexpr float kAkkord = 0.085f; // each tone of a held chord
constexpr float kGebrochen = 0.13f;
constexpr float kBass = 0.3f;
// The melody's level in each verse: the second, over the broken chords, a little softer.
constexpr float kStrophenPegel[3] = {1.f, 0.85f, 1.f};

// The chord that sounds at a beat of the chord line.
std::string akkordBei(const std::vector<Note>& akkorde, double schlag) {
    double bis = 0.0;
    for (const Note& a : akkorde) {
        bis += a.schlaege;
        if (schlag < bis - 1e-9)
            return a.hoehe;
    }
    return akkorde.empty() ? "-" : akkorde.back().hoehe;
}

std::string namen(const std::vector<int>& halbtoene) {
    std::string text;
    for (int h : halbtoene)
        text += (text.empty() ? "" : " ") + noten::name(h);
    return text;
}

// The chords held, each voiced in the octave above von; a chord that repeats is held on
// rather than struck again.
std::vector<Note> gehalten(const std::vector<Note>& akkorde, int von) {
    std::vector<Note> linie;
    std::string vorher;
    for (const Note& a : akkorde) {
        if (!linie.empty() && a.hoehe == vorher) {
            linie.back().schlaege += a.schlaege;
            continue;
        }
        linie.push_back({namen(noten::lage(a.hoehe, von, von + 11)), a.schlaege});
        vorher = a.hoehe;
    }
    return linie;
}

// The chords broken into eighths that climb and fall through an octave and a half.
std::vector<Note> gebrochen(const std::vector<Note>& akkorde, int von) {
    std::vector<Note> linie;
    for (const Note& a : akkorde) {
        const std::vector<int> toene = noten::lage(a.hoehe, von, von + 17);
        if (toene.empty()) { // a rest in the chord line
            linie.push_back({"-", a.schlaege});
            continue;
        }
        std::vector<int> auf = toene;
        for (std::size_t i = toene.size() - 1; i-- > 1;)
            auf.push_back(toene[i]); // and back down, without repeating the turns
        for (double s = 0.0; s < a.schlaege - 1e-9; s += 0.5)
            linie.push_back({noten::name(auf[static_cast<std::size_t>(s * 2) % auf.size()]),
                             std::min(0.5, a.schlaege - s)});
    }
    return linie;
}

// The bass line under the chords, bar by bar after the pattern.
std::vector<Note> bass(const std::vector<Note>& akkorde, int takt, const std::vector<Bassschlag>& muster) {
    std::vector<Note> linie;
    const double ende = noten::laenge(akkorde);
    double schlag = 0.0;
    for (double bar = 0.0; bar < ende - 1e-9; bar += takt) {
        for (const Bassschlag& b : muster) {
            const double wann = bar + b.schlag;
            if (wann >= ende - 1e-9)
                break;
            if (wann > schlag + 1e-9)
                linie.push_back({"-", wann - schlag});
            const int grund = noten::grundton(akkordBei(akkorde, wann), kBassTiefste);
            const double laenge = std::min(b.laenge, ende - wann);
            linie.push_back({grund < 0 ? "-" : noten::name(grund + b.abstand), laenge});
            schlag = wann + laenge;
        }
    }
    return linie;
}

// Simple bass for the first verse, a walking one (root, fifth, octave) for the others.
std::vector<Bassschlag> schlichterBass(int takt) {
    if (takt == 3)
        return {{0, 0, 2}, {2, 7, 1}};
    if (takt == 2)
        return {{0, 0, 1}, {1, 7, 1}};
    return {{0, 0, 2}, {2, 7, 2}};
}
std::vector<Bassschlag> bewegterBass(int takt) {
    if (takt == 3)
        return {{0, 0, 1}, {1, 7, 1}, {2, 12, 1}};
    if (takt == 2)
        return {{0, 0, .5}, {.5, 12, .5}, {1, 7, .5}, {1.5, 12, .5}};
    return {{0, 0, 1}, {1, 7, 1}, {2, 12, 1}, {3, 7, 1}};
}

// The prelude (and interlude, and postlude): the tune's last line on bells over its chords.
// Returns the beats of the score it took.
double rahmen(Partitur& p, const Satz& s, double ab, const Klangfarbe& farbe, float pegel, double dehnung) {
    const double strophe = noten::laenge(s.akkorde);
    const double von = strophe - s.rahmenTakte * s.takt;
    // The melody's beats run ahead of the chords' by the pickup.
    p.setzen(noten::ausschnitt(s.melodie, von + s.auftakt, strophe + s.auftakt - 1e-6), ab, farbe, pegel,
             dehnung);
    const std::vector<Note> akkorde = noten::ausschnitt(s.akkorde, von, strophe);
    p.setzen(gehalten(akkorde, s.akkordLage), ab, Klangfarbe::orgel(), kAkkord, dehnung);
    p.setzen(bass(akkorde, s.takt, schlichterBass(s.takt)), ab, Klangfarbe::bass(), kBass, dehnung);
    return s.rahmenTakte * s.takt * dehnung;
}

Lied arrangieren(const Satz& s) {
    Partitur p(s.tempo, s.takt);
    const double strophe = noten::laenge(s.akkorde);
    double schlag = 0.0;

    schlag += rahmen(p, s, schlag, Klangfarbe::glocke(), kMelodie * 0.7f, 1.0);

    std::vector<double> strophen;
    for (int vers = 0; vers < 3; ++vers) {
        strophen.push_back(schlag - s.auftakt);
        p.setzen(s.melodie, schlag - s.auftakt, s.farben[vers], kMelodie * kStrophenPegel[vers]);
        const float akkordPegel = vers == 1 ? kAkkord * 0.7f : kAkkord;
        p.setzen(gehalten(s.akkorde, s.akkordLage), schlag, Klangfarbe::orgel(), akkordPegel);
        p.setzen(bass(s.akkorde, s.takt, vers == 0 ? schlichterBass(s.takt) : bewegterBass(s.takt)), schlag,
                 Klangfarbe::bass(), kBass);
        if (vers == 1)
            p.setzen(gebrochen(s.akkorde, s.akkordLage + 12), schlag, Klangfarbe::celesta(), kGebrochen);
        if (vers == 2)
            p.setzen(noten::versetzt(s.melodie, 12), schlag - s.auftakt, Klangfarbe::glocke(), kOktave);
        schlag += strophe;
        if (vers == 1 && s.zwischenspiel)
            schlag += rahmen(p, s, schlag, Klangfarbe::glocke(), kMelodie * 0.7f, 1.0);
    }

    schlag += rahmen(p, s, schlag, s.farben[0], kMelodie * 0.8f, kSchlussDehnung);
    // The last chord held, with the tonic rung once more high up on a bell.
    const std::string schluss = s.akkorde.back().hoehe;
    const double gehaltenSchlaege = kSchlussTakte * s.takt;
    p.setzen(gehalten({{schluss, gehaltenSchlaege}}, s.akkordLage), schlag, Klangfarbe::orgel(), kAkkord);
    p.setzen({{noten::name(noten::grundton(schluss, kBassTiefste)), gehaltenSchlaege}}, schlag,
             Klangfarbe::bass(), kBass);
    p.setzen({{noten::name(noten::grundton(schluss, 72)), gehaltenSchlaege}}, schlag, Klangfarbe::glocke(),
             kMelodie * 0.6f);
    return {s.titel, s.datei, p, strophen};
}

} // namespace

std::vector<Lied> lieder() {
    // Title and file; tempo, beats per bar, pickup; tune and chords; bars of the prelude,
    // an interlude or not, lowest note of the held chords; the melody's timbre per verse.
    // clang-format off
    const Satz saetze[] = {
        {"Lasst uns froh und munter sein", "Musik/Nikolaus.ogg", // a short tune in lively eighths
         76, 2, 0,
         kNikolausMelodie, kNikolausAkkorde,
         4, true, 53,
         {Klangfarbe::celesta(), Klangfarbe::epiano(), Klangfarbe::celesta()}},
        {"O Tannenbaum", "Musik/Tannebaum.ogg", // a gentle waltz
         100, 3, 1,
         kTannenbaumMelodie, kTannenbaumAkkorde,
         4, false, 50,
         {Klangfarbe::epiano(), Klangfarbe::celesta(), Klangfarbe::epiano()}},
        {"Alle Jahre wieder", "Musik/Alle Jahre.ogg", // a calm hymn, like a music box
         84, 4, 0,
         kAlleJahreMelodie, kAlleJahreAkkorde,
         2, false, 53,
         {Klangfarbe::glocke(), Klangfarbe::epiano(), Klangfarbe::celesta()}},
    };
    // clang-format on
    std::vector<Lied> alle;
    for (const Satz& s : saetze)
        alle.push_back(arrangieren(s));
    return alle;
}

Tonspur aufnahme(const Lied& lied) {
    const Synthesizer synthesizer(kAbtastrate);
    Tonspur spur = Synthesizer::mitHall(synthesizer.spielen(lied.partitur, kNachklang), kHallAnteil);
    spur.normalisieren(kSpitze);
    spur.blenden(kEinblenden, kAusblenden);
    return spur;
}

bool liederErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Wabenfall/Musik";
    if (!ordnerAnlegen(datenOrdner + "/Wabenfall") || !ordnerAnlegen(ordner))
        return false;
    bool gut = true;
    for (const Lied& lied : lieder())
        gut = aufnahme(lied).speichern(datenOrdner + "/Wabenfall/" + lied.datei) && gut;
    return gut;
}

} // namespace wabenfall
