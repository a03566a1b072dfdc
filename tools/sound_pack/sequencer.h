// A small step sequencer: songs written as readable patterns over chord charts.
//
// A song is a list of sections played in `order`. A section has a chord chart and one
// line per voice. Lines are tokens, one per step, separated by spaces; "|" marks a bar
// and is checked. A line shorter than its section repeats to fill it.
//
// Pitched voices:   C4 F#3 Bb5   a note (C4 is middle C)
//                   0 1 2 ...    a tone of the current chord counted upwards; ' raises
//                                it an octave and , lowers it (2' 0,)
//                   *            the whole chord
//                   0+2 E2+B2    several notes at once
//                   .            hold the previous note     -   silence
//                   ~            hold to the end of the bar /   silence to the end of the bar
//                   >x <x        the note x accented or soft
// Drum voices use one character a step: x hit, X accent, o ghost, . nothing, / nothing
// to the end of the bar; spaces are ignored.
//
// Chord charts: one or more chords a bar, splitting it evenly ("Am | F G | C"); a chord
// is a root, a quality from the chord table and an optional bass ("Dm7", "C/E", "G7sus4").
// A chart shorter than its section repeats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound_pack/effects.h"
#include "tools/sound_pack/synth.h"

namespace sound_pack {

struct Voice {
    const char* name;
    Patch patch;
    int low_note;        // MIDI note from which chord tones are placed
    bool root_position;  // bass lines: the chord stacked up from its bass; else the closest voicing
    float volume;
    float pan;     // -1 left .. 1 right
    float reverb;  // send levels
    float echo;
    float gate = 1.0f;  // share of a note's steps the key stays down
    int transpose = 0;  // semitones, to double another voice's line in another octave
};

struct Line {
    const char* voice;
    const char* notes;
};

// A section's lines: a part several sections share (a rhythm section, say) and its own.
std::vector<Line> layer(const std::vector<Line>& shared, std::initializer_list<Line> own);

struct Section {
    const char* name;
    int bars;
    const char* chords;
    std::vector<Line> lines;
};

struct Song {
    const char* file_name;
    float bpm;
    int beats_per_bar;
    int steps_per_beat;
    float swing;  // share of a step by which every second step comes late
    uint32_t seed;
    float loudness;  // of the finished mix, in LUFS
    float reverb_room, reverb_damping, reverb_level;
    float echo_steps, echo_feedback;
    std::vector<Voice> voices;
    std::vector<Section> sections;
    std::vector<const char*> order;
};

struct NoteEvent {
    int voice;
    int step;   // from the start of the loop
    int steps;  // length
    int midi;
    float velocity;
};

// Turns the song's patterns into note events; false with a message naming the
// section and voice when a pattern or chord does not parse or fit.
bool sequence_song(const Song& song, std::vector<NoteEvent>* events, int* total_steps, std::string* error);

// Sample at which a step starts, swing included.
int64_t step_sample(const Song& song, int step);

// Renders the whole loop: its last sample leads straight into its first.
bool render_song(const Song& song, StereoLoop* out, std::string* error);

}  // namespace sound_pack
