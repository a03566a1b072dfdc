// The action sounds: jump and landing, placing each nuika kind (one family, a pitch and
// a colour per kind), a refused placement, orbs, the gate, clears and failures, the
// bosses, and the menus. Each is a few layers of the same two pieces: a tone gliding
// between two pitches and a burst of filtered noise.
#include "tools/sound_pack/action_sounds.h"

#include <cmath>

#include "tools/sound_pack/dsp.h"

namespace sound_pack {

namespace {

constexpr int PLACE_KINDS = 8;

// A tone from `from_hz` to `to_hz` (exponential glide over its length), with a fast
// attack and an exponential decay. `square` mixes in a band-limited square for bite;
// `vibrato` wobbles the pitch by that fraction at 9 Hz.
struct Tone {
    float start, length;
    float from_hz, to_hz;
    float level;
    float decay;
    float square = 0.0f;
    float vibrato = 0.0f;
};

// Noise through a band-pass whose centre glides, with the same envelope shape.
struct Noise {
    float start, length;
    float from_hz, to_hz;
    float level;
    float decay;
};

std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * SAMPLE_RATE), 0.0f);
}

void add_tone(std::vector<float>& out, const Tone& tone) {
    const int first = static_cast<int>(tone.start * SAMPLE_RATE);
    const int count = static_cast<int>(tone.length * SAMPLE_RATE);
    float phase = 0.0f;
    Decay fall(tone.decay);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / count;
        float hz = tone.from_hz * std::pow(tone.to_hz / tone.from_hz, t);
        hz *= 1.0f + tone.vibrato * sine(9.0f * i / SAMPLE_RATE);
        const float step = hz / SAMPLE_RATE;
        phase = wrap_phase(phase + step);
        float square =
            (phase < 0.5f ? 1.0f : -1.0f) + blep(phase, step) - blep(wrap_phase(phase + 0.5f), step);
        const float wave = (1.0f - tone.square) * sine(phase) + tone.square * 0.6f * square;
        const float attack = std::fmin(static_cast<float>(i) / (0.003f * SAMPLE_RATE), 1.0f);
        out[first + i] += tone.level * attack * fall.next() * wave;
    }
}

void add_noise(std::vector<float>& out, const Noise& noise, Rng& rng) {
    const int first = static_cast<int>(noise.start * SAMPLE_RATE);
    const int count = static_cast<int>(noise.length * SAMPLE_RATE);
    Svf filter;
    Decay fall(noise.decay);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / count;
        if (i % 32 == 0) filter.tune(noise.from_hz * std::pow(noise.to_hz / noise.from_hz, t), 0.3f);
        filter.run(rng.bipolar());
        const float attack = std::fmin(static_cast<float>(i) / (0.002f * SAMPLE_RATE), 1.0f);
        out[first + i] += noise.level * attack * fall.next() * filter.band;
    }
}

// Brings the mixed layers to the sound's peak, rounding off any that stand out,
// and fades its last few milliseconds so it never stops with a click.
std::vector<float> finish(std::vector<float> out, float peak) {
    float top = 0.0f;
    for (float s : out) top = std::fmax(top, std::fabs(s));
    for (float& s : out) s = soft_tanh(s * peak / std::fmax(top, 1e-6f));
    fade_out(out.data(), static_cast<int>(out.size()), SAMPLE_RATE / 200);
    return out;
}

// One sound as data: its length, its peak after mixing, and up to six layers.
struct Layer {
    bool noise;  // filtered noise instead of a tone (square and vibrato unused)
    Tone shape;
};

struct Recipe {
    float seconds;
    float peak;
    int layer_count;
    Layer layers[6];
};

std::vector<float> render_recipe(const Recipe& recipe, uint64_t seed) {
    Rng rng{seed};
    auto out = silence(recipe.seconds);
    for (int i = 0; i < recipe.layer_count; i++) {
        const Tone& t = recipe.layers[i].shape;
        if (recipe.layers[i].noise) {
            add_noise(out, {t.start, t.length, t.from_hz, t.to_hz, t.level, t.decay}, rng);
        } else {
            add_tone(out, t);
        }
    }
    return finish(out, recipe.peak);
}

constexpr Layer tone(Tone shape) {
    return {false, shape};
}
constexpr Layer noise(float start, float length, float from_hz, float to_hz, float level, float decay) {
    return {true, {start, length, from_hz, to_hz, level, decay}};
}

constexpr float C5 = 523.3f, D5 = 587.3f, E5 = 659.3f, G5 = 784.0f, A5 = 880.0f, C6 = 1046.5f, E6 = 1318.5f;

// The sounds other than placing, in ActionSound order from the refused placement on.
const Recipe JUMP = {0.16f, 0.45f, 1, {tone({0.0f, 0.16f, 220.0f, 620.0f, 1.0f, 0.06f, 0.35f})}};
const Recipe LANDING = {
    0.14f,
    0.5f,
    2,
    {tone({0.0f, 0.14f, 140.0f, 70.0f, 1.0f, 0.04f}), noise(0.0f, 0.06f, 1800.0f, 400.0f, 1.2f, 0.015f)}};
const Recipe OTHER_SOUNDS[] = {
    // A refused placement: two dull, buzzing notes going down.
    {0.2f,
     0.4f,
     2,
     {tone({0.0f, 0.08f, 196.0f, 185.0f, 1.0f, 0.08f, 0.7f}),
      tone({0.1f, 0.1f, 147.0f, 139.0f, 1.0f, 0.08f, 0.7f})}},
    // An orb: two bright bell notes.
    {0.45f,
     0.5f,
     3,
     {tone({0.0f, 0.3f, E6, E6, 0.8f, 0.08f}), tone({0.07f, 0.38f, 1975.5f, 1975.5f, 0.9f, 0.12f}),
      tone({0.07f, 0.38f, 3951.0f, 3951.0f, 0.2f, 0.05f})}},
    // The gate opening: a rising arpeggio over a whoosh.
    {0.9f,
     0.55f,
     5,
     {tone({0.0f, 0.9f, C5, C5, 0.6f, 0.3f}), tone({0.08f, 0.82f, E5, E5, 0.6f, 0.3f}),
      tone({0.16f, 0.74f, G5, G5, 0.6f, 0.3f}), tone({0.24f, 0.66f, C6, C6, 0.6f, 0.3f}),
      noise(0.0f, 0.6f, 300.0f, 4000.0f, 0.5f, 0.3f)}},
    // A room cleared: three quick notes up and a held chord.
    {1.3f,
     0.55f,
     6,
     {tone({0.0f, 0.14f, C5, C5, 0.7f, 0.1f, 0.3f}), tone({0.1f, 0.14f, E5, E5, 0.7f, 0.1f, 0.3f}),
      tone({0.2f, 0.14f, G5, G5, 0.7f, 0.1f, 0.3f}), tone({0.3f, 1.0f, C6, C6, 0.8f, 0.4f, 0.3f}),
      tone({0.3f, 1.0f, E5, E5, 0.4f, 0.4f}), tone({0.3f, 1.0f, G5, G5, 0.4f, 0.4f})}},
    // A failure: a sour, falling pair of tones.
    {0.8f,
     0.45f,
     2,
     {tone({0.0f, 0.8f, 440.0f, 110.0f, 1.0f, 0.35f, 0.4f, 0.02f}),
      tone({0.0f, 0.8f, 466.2f, 116.5f, 0.5f, 0.3f, 0.0f, 0.02f})}},
    // A boss hit: a metallic knock.
    {0.18f,
     0.45f,
     2,
     {tone({0.0f, 0.18f, 330.0f, 180.0f, 0.8f, 0.05f, 0.5f}),
      noise(0.0f, 0.1f, 5000.0f, 2000.0f, 1.0f, 0.02f)}},
    // A boss defeated: a long explosion with a falling boom.
    {1.8f,
     0.7f,
     3,
     {noise(0.0f, 1.8f, 3000.0f, 120.0f, 1.0f, 0.5f), tone({0.0f, 1.2f, 110.0f, 40.0f, 1.0f, 0.4f}),
      noise(0.25f, 1.4f, 2000.0f, 150.0f, 0.6f, 0.4f)}},
    // A menu move: a short tick.
    {0.05f, 0.3f, 1, {tone({0.0f, 0.05f, 1760.0f, 1760.0f, 1.0f, 0.012f})}},
    // Confirm: two notes up.
    {0.18f,
     0.4f,
     2,
     {tone({0.0f, 0.07f, A5, A5, 1.0f, 0.04f, 0.2f}), tone({0.06f, 0.12f, E6, E6, 1.0f, 0.05f, 0.2f})}},
    // Cancel: two notes down.
    {0.18f,
     0.4f,
     2,
     {tone({0.0f, 0.07f, A5, A5, 1.0f, 0.04f, 0.2f}), tone({0.06f, 0.12f, D5, D5, 1.0f, 0.05f, 0.2f})}},
};

// The placing family: a soft pop and a short bell at the kind's own note, with a
// touch of what the kind is (a ghost's waver, a rock's thud, fire's crackle ...).
struct PlaceColour {
    float note_hz;
    float vibrato;
    float square;
    float crackle;  // noise level
    float crackle_hz;
};

constexpr PlaceColour PLACE_COLOURS[PLACE_KINDS] = {
    {C5, 0.0f, 0.0f, 0.0f, 0.0f},         // アシバ: plain
    {D5, 0.04f, 0.0f, 0.0f, 0.0f},        // ゴーストタン: wavering
    {E5, 0.0f, 0.3f, 0.0f, 0.0f},         // スウジ: a little buzz
    {392.0f, 0.0f, 0.0f, 0.6f, 500.0f},   // ロック: lower, with a thud
    {G5, 0.015f, 0.0f, 0.0f, 0.0f},       // グラビール
    {A5, 0.0f, 0.0f, 0.5f, 3500.0f},      // ファイアール: crackling
    {987.8f, 0.0f, 0.5f, 0.3f, 6000.0f},  // ビリガー: buzzing
    {C6, 0.02f, 0.0f, 0.4f, 1200.0f},     // アマモリ: a splash
};

Recipe place_recipe(int kind) {
    const PlaceColour& c = PLACE_COLOURS[kind];
    Recipe recipe = {0.25f,
                     0.5f,
                     3,
                     {tone({0.0f, 0.05f, c.note_hz * 0.5f, c.note_hz, 0.8f, 0.02f}),
                      tone({0.03f, 0.22f, c.note_hz, c.note_hz, 0.6f, 0.07f, c.square, c.vibrato}),
                      tone({0.03f, 0.22f, c.note_hz * 2.0f, c.note_hz * 2.0f, 0.15f, 0.04f})}};
    if (c.crackle > 0) {
        recipe.layers[recipe.layer_count++] =
            noise(0.0f, 0.12f, c.crackle_hz, c.crackle_hz * 0.6f, c.crackle, 0.03f);
    }
    return recipe;
}

constexpr const char* FILE_NAMES[] = {
    "ジャンプ.wav",     "着地.wav",         "設置アシバ.wav",     "設置ゴーストタン.wav",
    "設置スウジ.wav",   "設置ロック.wav",   "設置グラビール.wav", "設置ファイアール.wav",
    "設置ビリガー.wav", "設置アマモリ.wav", "設置不可.wav",       "解放玉取得.wav",
    "ゲート開放.wav",   "ルームクリア.wav", "失敗.wav",           "ボス命中.wav",
    "ボス撃破.wav",     "カーソル移動.wav", "決定.wav",           "キャンセル.wav",
};
static_assert(sizeof FILE_NAMES / sizeof FILE_NAMES[0] ==
              2 + PLACE_KINDS + sizeof OTHER_SOUNDS / sizeof OTHER_SOUNDS[0]);

}  // namespace

int action_sound_count() {
    return static_cast<int>(sizeof FILE_NAMES / sizeof FILE_NAMES[0]);
}

const char* action_sound_name(int index) {
    return FILE_NAMES[index];
}

std::vector<float> render_action_sound(int index) {
    // Each sound has a noise seed of its own, so none depends on another's.
    const uint64_t seed = 0x6e75696b61ULL + static_cast<uint64_t>(index);
    if (index == 0) return render_recipe(JUMP, seed);
    if (index == 1) return render_recipe(LANDING, seed);
    if (index < 2 + PLACE_KINDS) return render_recipe(place_recipe(index - 2), seed);
    return render_recipe(OTHER_SOUNDS[index - 2 - PLACE_KINDS], seed);
}

}  // namespace sound_pack
