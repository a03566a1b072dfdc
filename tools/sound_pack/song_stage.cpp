// "空中終了": bright, bouncing stage music in D major, the track heard in most rooms, so
// it is long and changes often: a verse and chorus, a second theme that lifts into B-flat,
// the verse retold by brass and bells, a breakdown, a half-time bridge, the chorus in full.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

// A thin pulse wave flickering through the chords, as on an old game console.
constexpr Patch CHIP_ARP = {.kind = PATCH_ANALOG,
                            .wave = WAVE_PULSE,
                            .pulse_width = 0.25f,
                            .amp = {0.002f, 0.12f, 0.35f, 0.04f},
                            .cutoff = 2600,
                            .key_track = 0.5f,
                            .gain = 0.22f};

// Sixteen tokens, one for each step of a bar at this song's four beats of four steps, climbing 0
// to 4 and back down. It drives the arp in the intro, verse, verse end, verse home, chorus,
// breakdown and bridge, and the strings high in none. Sections that want a busier figure take
// ZIGZAG instead, so changing this line changes every one of those sections at once.
constexpr const char* ARPEGGIO = "0 1 2 3 4 3 2 1 0 1 2 3 4 3 2 1";
// The arp's other figure, stepping up two and back one (0 2, 1 3, 2 4 …) before running down 6 5 4
// 3 in the last four steps, again sixteen steps to the bar. It replaces ARPEGGIO in verse
// answered, sky, sky again, verse again and chorus in full, so the arp sounds different in the
// later, fuller sections.
constexpr const char* ZIGZAG = "0 2 1 3 2 4 3 5 4 6 5 7 6 5 4 3";
// Eight bass notes a bar, one on every other step, alternating 0 and 0'. GROOVE uses it, and so do
// the intro, verse end and verse home, which write their drums out by hand but keep this bass. The
// chorus, sky and bridge each spell out their own bass rhythm instead.
constexpr const char* OCTAVE_BASS = "0 . 0' . 0 . 0' . 0 . 0' . 0 . 0' .";
// A hit on steps 0, 4, 8 and 12, which at four steps a beat is once on every beat of the bar. The
// breakdown spells the same sixteen characters out by hand for its last four bars, after four
// silent bars, so it does not use this constant.
constexpr const char* FOUR_ON_FLOOR = "x...x...x...x...";
// Hits on steps 4 and 12, which are beats two and four of a four-beat bar. GROOVE's snare uses it.
// The chorus, sky again and chorus in full use it directly, and chorus in full gives it to both
// snare and clap so the two land together.
constexpr const char* BACKBEAT = "....x.......x...";
// A hit on every even step, eight to the bar, half as dense as SIXTEENTHS. It is GROOVE's hat
// pattern and the hat of verse end, verse home and the bridge, so the half-time bridge keeps a
// steady pulse under its long notes.
constexpr const char* EIGHTHS = "x.x.x.x.x.x.x.x.";
// Every one of the sixteen steps is struck, alternating x and o. It serves as the hat in the
// intro, chorus, breakdown and chorus in full, and as the shaker in sky, sky again and the bridge,
// where a ride or eighth-note hat covers the hat's place.
constexpr const char* SIXTEENTHS = "xoxoxoxoxoxoxoxo";
// Hits on steps 2, 6, 10 and 14, halfway between the beats of FOUR_ON_FLOOR, so the two never
// strike on the same step. GROOVE's shaker and the shaker of most hand-written sections use it.
constexpr const char* OFFBEATS = "..x...x...x...x.";
// Four bars long, with an x only at the start of the first, so it fits the four-bar intro and
// verse that use it. The eight-bar sections write out their own crash lines, some with a second x
// at bar five or a roll in the last bar.
constexpr const char* CRASH_ON_ONE = "x/ | / | / | /";
// One chord per bar for eight bars, shared by chorus and chorus in full, which are both eight bars
// long. Changing a chord here changes both sections, while each of them keeps its own bass and
// drum lines.
constexpr const char* CHORUS_CHORDS = "Gmaj7 | A | F#m7 | Bm7 | Em7 | F#m7 | G | A7";
// Eight bars of the tune, split by bar lines to match the eight chords of CHORUS_CHORDS. The lead
// plays it in chorus. In chorus in full the lead and the bells both play it, and since the bells
// voice carries a transpose of 12, the bells sound it an octave apart from the lead.
constexpr const char* CHORUS =
    "B5 . . . . . A5 . B5 . D6 . . . B5 . | A5 . . . . . . . E5 . . . C#5 . E5 . |"
    "F#5 . . . . . E5 . F#5 . A5 . . . F#5 . | D5 . . . . . . . - - B4 . D5 . F#5 . |"
    "G5 . . . . . F#5 . G5 . B5 . . . G5 . | A5 . . . . . E5 . F#5 . A5 . C#6 . . . |"
    "D6 . . . B5 . . . G5 . . . B5 . D6 . | C#6 . . . . . . . A5 . . . G5 . E5 .";
// Four bars, matching the four chords of the verse and verse answered, whose leads both play it.
// In verse again the brass lead plays it over the first four of that section's eight bars, with a
// transpose of -12 on that voice. The bells in the breakdown play the same notes written out by
// hand, ending on a held E5 instead.
constexpr const char* VERSE_HEAD =
    "A5 . . F#5 . . D5 . E5 . F#5 . A5 . . . | G5 . . E5 . . C#5 . D5 . E5 . A5 . . . |"
    "F#5 . . D5 . . B4 . C#5 . D5 . F#5 . . . | E5 . . C#5 . . A4 . C#5 . E5 . F#5 . . .";
// Four bars that bring the verse home over G, A, D and D7, played by the lead in verse home. Its
// notes recur, spelled out rather than by name, as the last four bars of the bells line in verse
// again, so an edit here does not reach that section.
constexpr const char* VERSE_HOME =
    "B5 . . G5 . . D5 . B5 . . G5 . . D5 . | C#6 . . A5 . . E5 . C#6 . . A5 . . E5 . |"
    "D6 . . . . . . . A5 . F#5 . D5 . . . | C6 . . . A5 . . . F#5 . . . D5 . C5 .";
// The second theme, climbing from B-flat through C to D.
constexpr const char* SKY_CHORDS = "Bb | C | D | D | Bb | C | Em7 A7 | D";
// Eight bars over SKY_CHORDS, played by the lead in sky. In sky again the bells play it while the
// lead plays a copy whose last two bars differ, and that section's chords end Em7 | A7 instead of
// Em7 A7 | D.
constexpr const char* SKY =
    "D5 . . . F5 . . . Bb5 . . . A5 . F5 . | G5 . . . E5 . . . C5 . . . E5 . G5 . |"
    "F#5 . . . . . . . A5 . . . D6 . . . | C#6 . . . . . . . A5 . . . F#5 . . . |"
    "F5 . . . D5 . F5 . Bb5 . . . D6 . . . | E6 . . . . . D6 . C6 . . . G5 . . . |"
    "B5 . . . G5 . . . A5 . . . C#6 . . . | D6 ~";
// The shared groove: drums and bass of the sections in full flight.
const std::vector<Line> GROOVE = {
    {"bass", OCTAVE_BASS}, {"kick", FOUR_ON_FLOOR}, {"snare", BACKBEAT},
    {"hat", EIGHTHS},      {"shaker", OFFBEATS},
};

}  // namespace

// The song is a function-local static, built on the first call and kept for the rest of the
// program, so every call returns the same address and callers must not free it. The order list
// names twelve distinct sections and plays chorus twice, thirteen entries in all, and verse end
// plays before verse answered although they are declared the other way round. Counting each
// section's bars as written, the order runs 5 × 4 + 8 × 8 = 84 bars. At 150 beats a minute and
// four beats a bar, that is 336 beats, or about 134 seconds before any repeat.
const Song* stage_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "空中終了.mp3",
        .bpm = 150,
        .beats_per_bar = 4,
        .steps_per_beat = 4,
        .swing = 0,
        .seed = 0x5ca1e,
        .loudness = -15.5f,
        .reverb_room = 0.55f,
        .reverb_damping = 0.5f,
        .reverb_level = 1.1f,
        .echo_steps = 3,
        .echo_feedback = 0.3f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate, transpose
                {"lead", SQUARE_LEAD, 60, false, 0.5f, 0.1f, 0.25f, 0.3f, 0.9f},
                {"brass", BRASS, 55, false, 0.3f, -0.65f, 0.3f, 0.0f, 0.9f},
                {"brass lead", BRASS, 55, false, 0.4f, -0.35f, 0.3f, 0.1f, 0.92f, -12},
                {"bells", BELL, 72, false, 0.3f, 0.65f, 0.45f, 0.25f, 1.0f, 12},
                {"arp", CHIP_ARP, 62, false, 0.3f, 0.7f, 0.2f, 0.1f, 0.6f},
                {"strings", STRINGS, 55, false, 0.2f, -0.7f, 0.4f, 0.0f},
                {"strings high", STRINGS, 67, false, 0.14f, 0.7f, 0.4f, 0.0f},
                {"bass", SYNTH_BASS, 35, true, 0.5f, 0.0f, 0.05f, 0.0f, 0.7f},
                {"kick", KICK, 0, false, 0.55f, 0.0f, 0.05f, 0.0f},
                {"snare", SNARE, 0, false, 0.7f, 0.05f, 0.25f, 0.0f},
                {"clap", CLAP, 0, false, 0.5f, -0.15f, 0.3f, 0.0f},
                {"hat", CLOSED_HAT, 0, false, 0.45f, -0.6f, 0.1f, 0.0f},
                {"open hat", OPEN_HAT, 0, false, 0.5f, -0.6f, 0.15f, 0.0f},
                {"ride", RIDE, 0, false, 0.55f, 0.6f, 0.15f, 0.0f},
                {"shaker", SHAKER, 0, false, 0.4f, 0.75f, 0.15f, 0.0f},
                {"crash", CRASH, 0, false, 0.6f, 0.4f, 0.3f, 0.0f},
                {"high tom", HIGH_TOM, 0, false, 0.6f, 0.4f, 0.2f, 0.0f},
                {"low tom", LOW_TOM, 0, false, 0.7f, -0.3f, 0.2f, 0.0f},
            },
        .sections =
            {
                // The band at full tilt from the first beat: the brass calls everyone in.
                {"intro", 4, "D | G | Bm | A7",
                 {
                     {"brass", "A4 ~ | B4 ~ | B4 . . . . . . . A4 ~ | G4 . . . . . . . E4 ~"},
                     {"arp", ARPEGGIO},
                     {"strings high", "* ~"},
                     {"bass", OCTAVE_BASS},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", "....x.......x... | ....x.......x... | ....x.......x... | ....x.......x.xx"},
                     {"hat", SIXTEENTHS},
                     {"shaker", OFFBEATS},
                     {"crash", CRASH_ON_ONE},
                 }},
                // The tune's first half, shared by both verses.
                {"verse", 4, "D | A/C# | Bm | F#m",
                 layer(GROOVE, {
                     {"lead", VERSE_HEAD},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"open hat", "..............x."},
                     {"crash", CRASH_ON_ONE},
                 })},
                // The verse again, answered: bells over the tune, the arpeggio turned about.
                {"verse answered", 4, "D | A/C# | Bm | F#m",
                 layer(GROOVE, {
                     {"lead", VERSE_HEAD},
                     {"bells", "/ | - - - - - - - - - - - - * . . . | / | - - - - - - - - * . . . . . . ."},
                     {"arp", ZIGZAG},
                     {"strings high", "* ~"},
                     {"clap", "............x..."},
                 })},
                {"verse end", 4, "G | D/F# | Em7 | A7",
                 {
                     {"lead", "G5 . B5 . D6 . B5 . A5 . G5 . F#5 . G5 . | A5 . . . F#5 . D5 . - - D5 . E5 . F#5 . |"
                              "G5 . . . E5 . . . B5 . . . A5 . G5 . | E5 . . . . . . . - - A4 . C#5 . E5 ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", OCTAVE_BASS},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", "....x.......x... | ....x.......x... | ....x.......x... | ....x.....x.x.xx"},
                     {"hat", EIGHTHS},
                     {"shaker", OFFBEATS},
                     {"open hat", "..............x."},
                 }},
                {"verse home", 4, "G | A | D | D7",
                 {
                     {"lead", VERSE_HOME},
                     {"brass", "- - - - - - * . - - - - - - * ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", OCTAVE_BASS},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", "....x.......x... | ....x.......x... | ....x.......x... | ....x...x.x.xxxx"},
                     {"hat", EIGHTHS},
                     {"shaker", OFFBEATS},
                     {"open hat", "..............x."},
                 }},
                // A wider, syncopated second theme.
                {"chorus", 8, CHORUS_CHORDS,
                 {
                     {"lead", CHORUS},
                     {"brass", "- - - - - - * . - - - - - - * ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"strings high", "* ~"},
                     {"bass", "0 . . 0' . . 0 . 0 . . 0' . . 0 ."},
                     {"kick", "x..x..x.x..x..x."},
                     {"snare", BACKBEAT},
                     {"hat", SIXTEENTHS},
                     {"shaker", OFFBEATS},
                     {"crash", "x/ | / | / | / | x/ | / | / | /"},
                 }},
                // The sky opens: up a step into B-flat, the bells along, a ride instead of hats.
                {"sky", 8, SKY_CHORDS,
                 {
                     {"lead", SKY},
                     {"bells", "- - - - - - - - - - - - * . . . | - - - - - - - - * . . . . . . ."},
                     {"arp", ZIGZAG},
                     {"strings", "* ~"},
                     {"bass", "0 . 0 . 0' . 0 . 0 . 0 . 0' . 0 ."},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", "....x.......x... | ....x.......x... | ....x.......x... | ....x.......x.x."},
                     {"ride", "x.x.x.x.x.x.x.x."},
                     {"shaker", SIXTEENTHS},
                     {"crash", "x/ | / | / | / | x/ | / | / | /"},
                 }},
                {"sky again", 8, "Bb | C | D | D | Bb | C | Em7 | A7",
                 {
                     {"lead", "D5 . . . F5 . . . Bb5 . . . A5 . F5 . | G5 . . . E5 . . . C5 . . . E5 . G5 . |"
                              "F#5 . . . . . . . A5 . . . D6 . . . | C#6 . . . . . . . A5 . . . F#5 . . . |"
                              "F5 . . . D5 . F5 . Bb5 . . . D6 . . . | E6 . . . . . D6 . C6 . . . G5 . . . |"
                              "B5 . . . . . . . G5 . . . E5 . . . | A5 . . . . . . . C#6 . . . E6 . . ."},
                     {"bells", SKY},
                     {"brass", "* . . * . . * . - - - - * . . . "},
                     {"arp", ZIGZAG},
                     {"strings", "* ~"},
                     {"strings high", "* ~"},
                     {"bass", "0 . 0 . 0' . 0 . 0 . 0 . 0' . 0 ."},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", BACKBEAT},
                     {"clap", "....x.......x..."},
                     {"ride", "x.x.x.x.x.x.x.x."},
                     {"shaker", SIXTEENTHS},
                     {"crash", "x/ | / | / | / | x/ | / | / | ............xxxx"},
                 }},
                // The verse told again by the brass, the bells an octave over it.
                {"verse again", 8, "D | A/C# | Bm | F#m | G | A | D | D7",
                 layer(GROOVE, {
                     {"brass lead", VERSE_HEAD},
                     {"bells", "/ | / | / | / | " "B5 . . G5 . . D5 . B5 . . G5 . . D5 . | C#6 . . A5 . . E5 . C#6 . . A5 . . E5 . |"
                               "D6 . . . . . . . A5 . F#5 . D5 . . . | C6 . . . A5 . . . F#5 . . . D5 . C5 ."},
                     {"lead", "/ | / | / | / | / | / | / | - - - - - - - - F#5 . A5 . C6 . D6 ."},
                     {"arp", ZIGZAG},
                     {"strings high", "* ~"},
                     {"ride", "....x.......x..."},
                     {"crash", "x/ | / | / | / | x/ | / | / | /"},
                 })},
                // Breakdown: the drums leave but for hats and claps, the bells carry the
                // verse's opening, then the kick comes back and the snare builds.
                {"breakdown", 8, "Gmaj7 | F#m7 | Em7 | D/F# | Gmaj7 | F#m7 | Em7 | A7",
                 {
                     {"bells", "A5 . . F#5 . . D5 . E5 . F#5 . A5 . . . | G5 . . E5 . . C#5 . D5 . E5 . A5 . . . |"
                               "F#5 . . D5 . . B4 . C#5 . D5 . F#5 . . . | E5 ~ |"
                               "A5 . . F#5 . . D5 . E5 . F#5 . A5 . . . | G5 . . E5 . . C#5 . D5 . E5 . A5 . . . |"
                               "B5 . . . G5 . . . E5 . . . G5 . . . | A5 . . . . . . . C#6 . . . E6 . . ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"strings high", "* ~"},
                     {"bass", "0 . . . . . . . 0' . . . . . . ."},
                     {"kick", "/ | / | / | / | x...x...x...x... | x...x...x...x... | x...x...x...x... | x...x...x...x..."},
                     {"clap", "....x.......x..."},
                     {"snare", "/ | / | / | / | / | / | x...x...x...x... | x.x.x.x.xxxxXXXX"},
                     {"hat", SIXTEENTHS},
                     {"open hat", "..x...x...x...x."},
                     {"shaker", OFFBEATS},
                 }},
                // Half-time bridge: long notes, the drums breathing, a fill back to the top.
                {"bridge", 8, "Bm | G | D | A | Bm | G | Em7 | A7sus4 A7",
                 {
                     {"lead", "D6 . . . . . . . C#6 . . . B5 . . . | B5 . . . . . . . A5 . . . G5 . . . |"
                              "A5 . . . . . . . F#5 . . . A5 . . . | E5 ~ |"
                              "D6 . . . . . . . C#6 . . . B5 . . . | B5 . . . . . . . D6 . . . B5 . . . |"
                              "G5 . . . . . . . E5 . . . G5 . . . | A5 . . . . . . . C#6 . . . E6 . . ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", "0 . . . . . . . 0 . . . 0' . . ."},
                     {"kick", "x.......x.x....."},
                     {"snare", "........x....... | ........x....... | ........x....... | ........x.......|"
                               "........x....... | ........x....... | ........x....... | /"},
                     {"hat", EIGHTHS},
                     {"shaker", SIXTEENTHS},
                     {"high tom", "/ | / | / | / | / | / | / | ........xxx....."},
                     {"low tom", "/ | / | / | / | / | / | / | ...........xxxxx"},
                     {"crash", "x/ | / | / | / | / | / | / | /"},
                 }},
                // The chorus with everyone: the bells double the tune, the brass answers.
                {"chorus in full", 8, CHORUS_CHORDS,
                 {
                     {"lead", CHORUS},
                     {"bells", CHORUS},
                     {"brass", "- - - - - - * . - - - - - - * ."},
                     {"arp", ZIGZAG},
                     {"strings", "* ~"},
                     {"strings high", "* ~"},
                     {"bass", "0 . . 0' . . 0 . 0 . . 0' . . 0 ."},
                     {"kick", "x..x..x.x..x..x."},
                     {"snare", BACKBEAT},
                     {"clap", BACKBEAT},
                     {"hat", SIXTEENTHS},
                     {"open hat", "..............x."},
                     {"shaker", OFFBEATS},
                     {"crash", "x/ | / | x/ | / | x/ | / | x/ | ............xxxx"},
                 }},
            },
        .order = {"intro", "verse", "verse end", "verse answered", "verse home", "chorus", "sky", "sky again",
                  "verse again", "chorus", "breakdown", "bridge", "chorus in full"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
