// Playing a song's note events into a stereo loop that wraps without a seam.
#include <cmath>
#include <vector>

#include "tools/sound_pack/sequencer.h"

namespace sound_pack {

namespace {

// For every event, the step at which its voice is next struck (after the loop wraps if
// need be): a drum rings until the next stroke on it damps it.
std::vector<int> next_strokes(const Song& song, const std::vector<NoteEvent>& events, int total_steps) {
    std::vector<int> next(events.size());
    std::vector<int> latest(song.voices.size(), -1), beyond(song.voices.size(), -1);
    for (size_t i = events.size(); i-- > 0;) {
        const NoteEvent& e = events[i];
        if (latest[e.voice] != e.step) {
            beyond[e.voice] = latest[e.voice];
            latest[e.voice] = e.step;
        }
        next[i] = beyond[e.voice];
    }
    for (size_t i = 0; i < events.size(); ++i) {
        if (next[i] < 0) next[i] = latest[events[i].voice] + total_steps;  // round to the first stroke
    }
    return next;
}

}  // namespace

bool render_song(const Song& song, StereoLoop* out, std::string* error) {
    std::vector<NoteEvent> events;
    int total_steps = 0;
    if (!sequence_song(song, &events, &total_steps, error)) return false;
    const int64_t length = step_sample(song, total_steps);

    StereoLoop& mix = *out;
    mix.left.assign(length, 0.0f);
    mix.right.assign(length, 0.0f);
    std::vector<float> reverb_send(length, 0.0f), echo_send(length, 0.0f);
    std::vector<float> scratch;
    Rng rng{song.seed};
    const std::vector<int> strokes = next_strokes(song, events, total_steps);

    for (size_t i = 0; i < events.size(); ++i) {
        const NoteEvent& e = events[i];
        const Voice& voice = song.voices[e.voice];
        int64_t start = step_sample(song, e.step);
        int64_t end = step_sample(song, rings_out(voice.patch) ? strokes[i] : e.step + e.steps);
        Note note;
        note.freq = voice.patch.pitch > 0 && e.midi == 0
                        ? voice.patch.pitch
                        : midi_frequency(static_cast<float>(e.midi + voice.transpose));
        note.velocity = e.velocity * (1.0f + 0.06f * rng.bipolar());  // no two hits quite alike
        note.gate =
            std::max(1, static_cast<int>((end - start) * (rings_out(voice.patch) ? 1.0f : voice.gate)));
        scratch.assign(note_length(voice.patch, note), 0.0f);
        render_note(voice.patch, note, scratch.data(), rng);

        float angle = (voice.pan + 1.0f) * PI / 4.0f;
        float left = std::cos(angle) * voice.volume * 1.4142f;
        float right = std::sin(angle) * voice.volume * 1.4142f;
        // Tails that run past the end of the loop come round to its start.
        int64_t at = start % length;
        for (float s : scratch) {
            mix.left[at] += s * left;
            mix.right[at] += s * right;
            reverb_send[at] += s * voice.volume * voice.reverb;
            echo_send[at] += s * voice.volume * voice.echo;
            if (++at == length) at = 0;
        }
    }

    add_looped_reverb(reverb_send, song.reverb_room, song.reverb_damping, song.reverb_level, mix);
    if (song.echo_steps > 0) {
        int delay = static_cast<int>(
            std::lround(song.echo_steps * SAMPLE_RATE * 60.0 / (song.bpm * song.steps_per_beat)));
        add_looped_echo(echo_send, delay, song.echo_feedback, 1.0f, mix);
    }
    master_tone(mix);
    master_level(mix, song.loudness);
    return true;
}

}  // namespace sound_pack
