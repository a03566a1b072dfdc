// Reading the songs' patterns and chord charts into note events.
#include "tools/sound_pack/sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>

namespace sound_pack {

namespace {

struct ChordQuality {
    const char* name;
    std::vector<int> intervals;  // semitones above the root
};

// parse_chord compares the text between the root and any slash against these names exactly, so
// "Am7" selects m7 and "Am7/G" does too. Any suffix not listed makes the chord unknown. Intervals
// above 11 reach past the octave, and the intervals are folded to pitch classes when voiced.
const std::vector<ChordQuality> QUALITIES = {
    {"", {0, 4, 7}},              // major
    {"m", {0, 3, 7}},             // minor
    {"5", {0, 7}},                // power chord
    {"7", {0, 4, 7, 10}},         // dominant seventh
    {"maj7", {0, 4, 7, 11}},      //
    {"m7", {0, 3, 7, 10}},        //
    {"mmaj7", {0, 3, 7, 11}},     // minor with a major seventh
    {"m7b5", {0, 3, 6, 10}},      // half-diminished
    {"dim", {0, 3, 6}},           //
    {"dim7", {0, 3, 6, 9}},       //
    {"aug", {0, 4, 8}},           //
    {"sus4", {0, 5, 7}},          //
    {"sus2", {0, 2, 7}},          //
    {"7sus4", {0, 5, 7, 10}},     //
    {"6", {0, 4, 7, 9}},          //
    {"m6", {0, 3, 7, 9}},         //
    {"add9", {0, 4, 7, 14}},      //
    {"madd9", {0, 3, 7, 14}},     //
    {"9", {0, 4, 7, 10, 14}},     //
    {"maj9", {0, 4, 7, 11, 14}},  //
    {"m9", {0, 3, 7, 10, 14}},    //
    {"7b9", {0, 4, 7, 10, 13}},   // the dark dominant of minor keys
};

struct Chord {
    int root = 0;  // pitch classes, C = 0
    int bass = 0;
    // This points into QUALITIES, which lives for the whole program. same_chord compares these
    // pointers, so two chords match only when they have the same quality entry.
    const std::vector<int>* intervals = nullptr;
};

// Tokens between spaces; a bar mark "|" is a token of its own even without spaces.
std::vector<std::string> split(const char* text) {
    // Padding each bar mark with spaces turns "C|F" into the tokens C, | and F.
    std::string spaced;
    for (const char* c = text; *c; ++c) {
        if (*c == '|')
            spaced += " | ";
        else
            spaced += *c;
    }
    std::vector<std::string> tokens;
    std::istringstream in(spaced);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

// Reads "C", "F#", "Bb" at text[at]; -1 when there is no note letter.
int read_pitch_class(const std::string& text, size_t* at) {
    // Indexed by the letter minus 'A'. "Bb" gives 11 − 1 = 10, and "Cb" gives −1, which the final
    // +12 and %12 turn into 11. Only one accidental is read.
    static constexpr int LETTER[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (*at >= text.size() || text[*at] < 'A' || text[*at] > 'G') return -1;
    int pc = LETTER[text[*at] - 'A'];
    ++*at;
    if (*at < text.size() && text[*at] == '#') {
        ++pc;
        ++*at;
    } else if (*at < text.size() && text[*at] == 'b') {
        --pc;
        ++*at;
    }
    return (pc + 12) % 12;
}

bool parse_chord(const std::string& token, Chord* chord) {
    size_t at = 0;
    chord->root = read_pitch_class(token, &at);
    if (chord->root < 0) return false;
    // The slash is searched for after the root. "G/B" gives root 7 and bass 11, while "Am7/G"
    // gives quality "m7" and bass 7. The bass must end the token.
    size_t slash = token.find('/', at);
    std::string quality = token.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    chord->bass = chord->root;
    if (slash != std::string::npos) {
        size_t bass_at = slash + 1;
        chord->bass = read_pitch_class(token, &bass_at);
        if (chord->bass < 0 || bass_at != token.size()) return false;
    }
    for (const ChordQuality& q : QUALITIES) {
        if (quality == q.name) {
            chord->intervals = &q.intervals;
            return true;
        }
    }
    return false;
}

// The chord sounding at every step of a section.
bool read_chart(const Section& section, int steps_per_bar, std::vector<Chord>* at_step, std::string* error) {
    // Parsing starts with one open bar, and each bar mark opens another. A trailing mark leaves an
    // empty last bar, which is dropped just below.
    std::vector<std::vector<Chord>> bars(1);
    for (const std::string& token : split(section.chords)) {
        if (token == "|") {
            bars.emplace_back();
            continue;
        }
        Chord chord;
        if (!parse_chord(token, &chord)) {
            *error = "unknown chord \"" + token + "\"";
            return false;
        }
        bars.back().push_back(chord);
    }
    if (bars.back().empty()) bars.pop_back();
    // The chart repeats whole over the section, so a two-bar chart fits sections of 4 or 8 bars
    // but not 3.
    if (bars.empty() || section.bars % static_cast<int>(bars.size()) != 0) {
        *error = "the chord chart does not fit the section's bars";
        return false;
    }
    at_step->clear();
    for (int bar = 0; bar < section.bars; ++bar) {
        const std::vector<Chord>& chords = bars[bar % bars.size()];
        int count = static_cast<int>(chords.size());
        if (count == 0 || steps_per_bar % count != 0) {
            *error = "a bar of the chord chart cannot be split evenly";
            return false;
        }
        // With 16 steps and 2 chords in a bar, step s takes chords[s·2/16], so steps 0 to 7 get
        // the first chord. A bar left empty by "||" fails the check above.
        for (int s = 0; s < steps_per_bar; ++s) at_step->push_back(chords[s * count / steps_per_bar]);
    }
    return true;
}

// The chord's tones as this voice plays them, lowest first.
std::vector<int> voiced_tones(const Chord& chord, const Voice& voice) {
    // above gives the lowest note at or over floor_note with pitch class pc. For example, above(4,
    // 60) = 64 and above(0, 62) = 72; the +12 and second % handle C++'s negative remainders.
    auto above = [](int pc, int floor_note) { return floor_note + ((pc - floor_note) % 12 + 12) % 12; };
    std::vector<int> tones;
    // In root position the bass note is placed first, at or above low_note, and every other tone
    // lands strictly above it. A tone sharing the bass's pitch class is skipped so it is not
    // doubled.
    if (voice.root_position) {
        int bass = above(chord.bass, voice.low_note);
        tones.push_back(bass);
        for (int interval : *chord.intervals) {
            int pc = (chord.root + interval) % 12;
            if (pc != chord.bass) tones.push_back(above(pc, bass + 1));
        }
    } else {
        for (int interval : *chord.intervals)
            tones.push_back(above((chord.root + interval) % 12, voice.low_note));
    }
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
}

// Drum kinds are every patch kind at or after PATCH_KICK in the enum.
bool is_drum(const Voice& voice) {
    return voice.patch.kind >= PATCH_KICK;
}

bool same_chord(const Chord& a, const Chord& b) {
    return a.root == b.root && a.bass == b.bass && a.intervals == b.intervals;
}

// "*" and chord tones like "2'" follow the chord; note names like "F#4" do not.
bool is_chord_relative(const std::string& token) {
    // A leading accent mark is skipped before testing for "*" or a digit.
    size_t at = token[0] == '>' || token[0] == '<' ? 1 : 0;
    return at < token.size() && (token[at] == '*' || std::isdigit(static_cast<unsigned char>(token[at])));
}

// One step of a pitched line: the notes it starts (empty for a hold or a rest).
struct Step {
    // hold marks a "." step. A "-" step leaves both hold false and notes empty.
    bool hold = false;
    std::vector<int> notes;
    float velocity = 0.8f;
};

// One note of a step: "*", a chord tone like "2'" or a note like "F#4".
bool read_note(const std::string& part, const Chord& chord, const Voice& voice, std::vector<int>* notes) {
    if (part == "*") {
        for (int tone : voiced_tones(chord, voice)) notes->push_back(tone);
        return true;
    }
    size_t at = 0;
    if (!part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
        std::vector<int> tones = voiced_tones(chord, voice);
        // A single digit indexes the voiced tones and wraps up an octave each time it passes their
        // count. With tones {57, 60, 64}, "4" gives tones[1] + 12 = 72. Each ' after it then adds
        // 12 and each , subtracts 12.
        int index = part[at++] - '0';
        int n = static_cast<int>(tones.size());
        int note = tones[index % n] + 12 * (index / n);
        for (; at < part.size(); ++at) {
            if (part[at] == '\'')
                note += 12;
            else if (part[at] == ',')
                note -= 12;
            else
                return false;
        }
        notes->push_back(note);
        return true;
    }
    int pc = read_pitch_class(part, &at);
    // A note name needs exactly one octave digit after it: "C4" is 60 and "F#4" is 12·5 + 6 = 66.
    if (pc < 0 || at + 1 != part.size() || !std::isdigit(static_cast<unsigned char>(part[at]))) return false;
    notes->push_back(12 * (part[at] - '0' + 1) + pc);
    return true;
}

bool read_pitched_step(const std::string& token, const Chord& chord, const Voice& voice, Step* step) {
    if (token == ".") {
        step->hold = true;
        return true;
    }
    if (token == "-") return true;
    size_t at = 0;
    if (token[0] == '>' || token[0] == '<') {
        // The accent applies to every note of the step. Unaccented steps keep 0.8.
        step->velocity = token[0] == '>' ? 1.0f : 0.55f;
        at = 1;
    }
    // Several notes at once are joined with "+": "0+2", "E2+B2".
    while (at <= token.size()) {
        size_t end = std::min(token.find('+', at), token.size());
        if (!read_note(token.substr(at, end - at), chord, voice, &step->notes)) return false;
        at = end + 1;
    }
    return true;
}

// The steps of a line before it is repeated; checks every bar mark.
bool read_line_tokens(const Line& line, bool drum, int steps_per_bar, std::vector<std::string>* tokens,
                      std::string* error) {
    tokens->clear();
    std::vector<std::string> raw;
    // In drum lines each non-space character is one step, bar marks and fill marks included, so
    // "o.x-" is four steps.
    if (drum) {
        for (const char* c = line.notes; *c; ++c) {
            if (*c != ' ') raw.emplace_back(1, *c);
        }
    } else {
        raw = split(line.notes);
    }
    for (const std::string& token : raw) {
        if (token == "/" || token == "~") {
            // The rest of the bar silent, or the last note held to its end.
            size_t fill = steps_per_bar - tokens->size() % steps_per_bar;
            tokens->insert(tokens->end(), fill, token == "/" ? "-" : ".");
        } else if (token != "|") {
            tokens->push_back(token);
        } else if (tokens->size() % steps_per_bar != 0) {
            *error = "a bar of " + std::to_string(tokens->size() % steps_per_bar) + " steps";
            return false;
        }
    }
    return true;
}

bool sequence_line(const Song& song, const Section& section, const Line& line,
                   const std::vector<Chord>& chords, int first_step, std::vector<NoteEvent>* events,
                   std::string* error) {
    int voice_index = -1;
    for (size_t v = 0; v < song.voices.size(); ++v) {
        // If two voices share a name, the later one is used.
        if (std::strcmp(song.voices[v].name, line.voice) == 0) voice_index = static_cast<int>(v);
    }
    if (voice_index < 0) {
        *error = "no voice named " + std::string(line.voice);
        return false;
    }
    const Voice& voice = song.voices[voice_index];
    const int steps_per_bar = song.beats_per_bar * song.steps_per_beat;
    const int section_steps = section.bars * steps_per_bar;
    std::vector<std::string> tokens;
    if (!read_line_tokens(line, is_drum(voice), steps_per_bar, &tokens, error)) return false;
    int n = static_cast<int>(tokens.size());
    // The tokens repeat to fill the section. Sixteen tokens play four times in a 64-step section,
    // but 24 tokens fail because 64 % 24 ≠ 0.
    if (n == 0 || section_steps % n != 0) {
        *error = std::to_string(n) + " steps do not fill " + std::to_string(section_steps);
        return false;
    }
    size_t open_from = events->size();  // notes of the previous step, still held
    int struck_at = -1;                 // the step that struck them
    for (int s = 0; s < section_steps; ++s) {
        const std::string* token = &tokens[s % n];
        Step step;
        if (is_drum(voice)) {
            static constexpr const char* HITS = "oxX";
            const char* hit = std::strchr(HITS, (*token)[0]);
            if (!hit && *token != "." && *token != "-") {
                *error = "unknown drum step \"" + *token + "\"";
                return false;
            }
            // A drum hit lasts one step, carries midi 0 and takes velocity 0.5, 0.75 or 1.0 from
            // o, x or X.
            if (hit) events->push_back({voice_index, first_step + s, 1, 0, 0.5f + 0.25f * (hit - HITS)});
            continue;
        }
        // Chord tones held into the next chord move to it instead of clashing with it.
        if (*token == "." && struck_at >= 0 && is_chord_relative(tokens[struck_at % n]) &&
            !same_chord(chords[s], chords[struck_at])) {
            // Re-reading the struck token against the new chord turns the hold into a fresh
            // strike. For example, "*" under C followed by "." under F strikes F's tones, and a
            // later "." under F then holds them, since the chords now match.
            token = &tokens[struck_at % n];
        }
        if (!read_pitched_step(*token, chords[s], voice, &step)) {
            *error = "cannot read \"" + *token + "\"";
            return false;
        }
        if (step.hold) {
            // The hold lengthens every note of the last strike by one step. After a "-" step,
            // open_from equals the event count, so a hold lengthens nothing.
            for (size_t e = open_from; e < events->size(); ++e) ++(*events)[e].steps;
            continue;
        }
        open_from = events->size();
        struck_at = step.notes.empty() ? -1 : s;
        for (int note : step.notes) events->push_back({voice_index, first_step + s, 1, note, step.velocity});
    }
    return true;
}

}  // namespace

std::vector<Line> layer(const std::vector<Line>& shared, std::initializer_list<Line> own) {
    // The section's own lines come before the shared ones. Line order fixes the order of events,
    // and with it the order of render_song's random draws.
    std::vector<Line> lines(own);
    lines.insert(lines.end(), shared.begin(), shared.end());
    return lines;
}

bool sequence_song(const Song& song, std::vector<NoteEvent>* events, int* total_steps, std::string* error) {
    events->clear();
    const int steps_per_bar = song.beats_per_bar * song.steps_per_beat;
    int step = 0;
    for (const char* name : song.order) {
        const Section* section = nullptr;
        for (const Section& s : song.sections) {
            // If two sections share a name, the later one is used. A section may appear in order
            // any number of times, and each appearance is sequenced afresh at its own start step.
            if (std::strcmp(s.name, name) == 0) section = &s;
        }
        if (!section) {
            *error = std::string(song.file_name) + ": no section " + name;
            return false;
        }
        std::vector<Chord> chords;
        std::string why;
        bool ok = read_chart(*section, steps_per_bar, &chords, &why);
        for (size_t l = 0; ok && l < section->lines.size(); ++l) {
            ok = sequence_line(song, *section, section->lines[l], chords, step, events, &why);
            if (!ok) why = std::string(section->lines[l].voice) + ": " + why;
        }
        if (!ok) {
            *error = std::string(song.file_name) + ", section " + name + ", " + why;
            return false;
        }
        // Each section advances the song by its bars times steps_per_bar, so total_steps is the
        // sum over every entry in order.
        step += section->bars * steps_per_bar;
    }
    *total_steps = step;
    return true;
}

int64_t step_sample(const Song& song, int step) {
    double per_step = SAMPLE_RATE * 60.0 / (song.bpm * song.steps_per_beat);
    // Swing delays only the odd steps, by a fraction of a step. At 120 bpm with 4 steps a beat and
    // 44100 samples a second, a step is 5512.5 samples, and step 1 with swing 0.1 lands at 5512.5
    // + 551.25 = 6063.75, rounded to 6064.
    double at = step * per_step + (step % 2 == 1 ? song.swing * per_step : 0.0);
    return std::llround(at);
}

}  // namespace sound_pack
