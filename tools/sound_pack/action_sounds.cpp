// The action sounds: jump and landing, placing each nuika kind (one family, a pitch and
// a colour per kind), a refused placement, orbs, the gate, clears and failures, the
// bosses, and the menus. Each is a few layers of the same two pieces: a tone gliding
// between two pitches and a burst of filtered noise.
#include "tools/sound_pack/action_sounds.h"

#include <cmath>

#include "tools/sound_pack/dsp.h"

namespace sound_pack {

namespace {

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

// Every effect ends at the same peak, so the game's volumes alone set their balance,
// and fades its last few milliseconds so it never stops with a click.
std::vector<float> finish(std::vector<float> out, float peak) {
    float top = 0.0f;
    for (float s : out) top = std::fmax(top, std::fabs(s));
    for (float& s : out) s = soft_tanh(s * peak / std::fmax(top, 1e-6f));
    fade_out(out.data(), static_cast<int>(out.size()), SAMPLE_RATE / 200);
    return out;
}

std::vector<float> render_jump() {
    auto out = silence(0.16f);
    add_tone(out, {0.0f, 0.16f, 220.0f, 620.0f, 1.0f, 0.06f, 0.35f});
    return finish(out, 0.45f);
}

std::vector<float> render_landing() {
    Rng rng{0x6c616e64ULL};
    auto out = silence(0.14f);
    add_tone(out, {0.0f, 0.14f, 140.0f, 70.0f, 1.0f, 0.04f});
    add_noise(out, {0.0f, 0.06f, 1800.0f, 400.0f, 1.2f, 0.015f}, rng);
    return finish(out, 0.5f);
}

// The placing family: a soft pop and a short bell at the kind's own note, with a
// touch of what the kind is (a ghost's waver, a rock's thud, fire's crackle ...).
struct PlaceColour {
    float note_hz;
    float vibrato;
    float square;
    float crackle;  // noise level
    float crackle_hz;
};

constexpr PlaceColour PLACE_COLOURS[8] = {
    {523.3f, 0.0f, 0.0f, 0.0f, 0.0f},       // アシバ: plain, C5
    {587.3f, 0.04f, 0.0f, 0.0f, 0.0f},      // ゴーストタン: wavering, D5
    {659.3f, 0.0f, 0.3f, 0.0f, 0.0f},       // スウジ: a little buzz, E5
    {392.0f, 0.0f, 0.0f, 0.6f, 500.0f},     // ロック: lower, with a thud, G4
    {784.0f, 0.015f, 0.0f, 0.0f, 0.0f},     // グラビール: G5
    {880.0f, 0.0f, 0.0f, 0.5f, 3500.0f},    // ファイアール: crackling, A5
    {987.8f, 0.0f, 0.5f, 0.3f, 6000.0f},    // ビリガー: buzzing, B5
    {1046.5f, 0.02f, 0.0f, 0.4f, 1200.0f},  // アマモリ: a splash, C6
};

std::vector<float> render_place(int kind) {
    const PlaceColour& c = PLACE_COLOURS[kind];
    Rng rng{0x706c6163ULL + static_cast<uint64_t>(kind)};
    auto out = silence(0.25f);
    add_tone(out, {0.0f, 0.05f, c.note_hz * 0.5f, c.note_hz, 0.8f, 0.02f});
    add_tone(out, {0.03f, 0.22f, c.note_hz, c.note_hz, 0.6f, 0.07f, c.square, c.vibrato});
    add_tone(out, {0.03f, 0.22f, c.note_hz * 2.0f, c.note_hz * 2.0f, 0.15f, 0.04f});
    if (c.crackle > 0)
        add_noise(out, {0.0f, 0.12f, c.crackle_hz, c.crackle_hz * 0.6f, c.crackle, 0.03f}, rng);
    return finish(out, 0.5f);
}

template <int KIND>
std::vector<float> render_place_kind() {
    return render_place(KIND);
}

std::vector<float> render_refused() {
    auto out = silence(0.2f);
    add_tone(out, {0.0f, 0.08f, 196.0f, 185.0f, 1.0f, 0.08f, 0.7f});
    add_tone(out, {0.1f, 0.1f, 147.0f, 139.0f, 1.0f, 0.08f, 0.7f});
    return finish(out, 0.4f);
}

std::vector<float> render_orb() {
    auto out = silence(0.45f);
    add_tone(out, {0.0f, 0.3f, 1318.5f, 1318.5f, 0.8f, 0.08f});
    add_tone(out, {0.07f, 0.38f, 1975.5f, 1975.5f, 0.9f, 0.12f});
    add_tone(out, {0.07f, 0.38f, 3951.0f, 3951.0f, 0.2f, 0.05f});
    return finish(out, 0.5f);
}

std::vector<float> render_gate() {
    Rng rng{0x67617465ULL};
    auto out = silence(0.9f);
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    for (int k = 0; k < 4; ++k) add_tone(out, {0.08f * k, 0.9f - 0.08f * k, notes[k], notes[k], 0.6f, 0.3f});
    add_noise(out, {0.0f, 0.6f, 300.0f, 4000.0f, 0.5f, 0.3f}, rng);
    return finish(out, 0.55f);
}

std::vector<float> render_clear() {
    auto out = silence(1.3f);
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    for (int k = 0; k < 3; ++k) add_tone(out, {0.1f * k, 0.14f, notes[k], notes[k], 0.7f, 0.1f, 0.3f});
    add_tone(out, {0.3f, 1.0f, notes[3], notes[3], 0.8f, 0.4f, 0.3f});
    add_tone(out, {0.3f, 1.0f, notes[1], notes[1], 0.4f, 0.4f});
    add_tone(out, {0.3f, 1.0f, notes[2], notes[2], 0.4f, 0.4f});
    return finish(out, 0.55f);
}

std::vector<float> render_failure() {
    auto out = silence(0.8f);
    add_tone(out, {0.0f, 0.8f, 440.0f, 110.0f, 1.0f, 0.35f, 0.4f, 0.02f});
    add_tone(out, {0.0f, 0.8f, 466.2f, 116.5f, 0.5f, 0.3f, 0.0f, 0.02f});
    return finish(out, 0.45f);
}

std::vector<float> render_boss_hit() {
    Rng rng{0x68697421ULL};
    auto out = silence(0.18f);
    add_tone(out, {0.0f, 0.18f, 330.0f, 180.0f, 0.8f, 0.05f, 0.5f});
    add_noise(out, {0.0f, 0.1f, 5000.0f, 2000.0f, 1.0f, 0.02f}, rng);
    return finish(out, 0.45f);
}

std::vector<float> render_boss_defeat() {
    Rng rng{0x6b61626f6f6dULL};
    auto out = silence(1.8f);
    add_noise(out, {0.0f, 1.8f, 3000.0f, 120.0f, 1.0f, 0.5f}, rng);
    add_tone(out, {0.0f, 1.2f, 110.0f, 40.0f, 1.0f, 0.4f});
    add_noise(out, {0.25f, 1.4f, 2000.0f, 150.0f, 0.6f, 0.4f}, rng);
    return finish(out, 0.7f);
}

std::vector<float> render_menu_move() {
    auto out = silence(0.05f);
    add_tone(out, {0.0f, 0.05f, 1760.0f, 1760.0f, 1.0f, 0.012f});
    return finish(out, 0.3f);
}

std::vector<float> render_confirm() {
    auto out = silence(0.18f);
    add_tone(out, {0.0f, 0.07f, 880.0f, 880.0f, 1.0f, 0.04f, 0.2f});
    add_tone(out, {0.06f, 0.12f, 1318.5f, 1318.5f, 1.0f, 0.05f, 0.2f});
    return finish(out, 0.4f);
}

std::vector<float> render_cancel() {
    auto out = silence(0.18f);
    add_tone(out, {0.0f, 0.07f, 880.0f, 880.0f, 1.0f, 0.04f, 0.2f});
    add_tone(out, {0.06f, 0.12f, 587.3f, 587.3f, 1.0f, 0.05f, 0.2f});
    return finish(out, 0.4f);
}

const ActionSound SOUNDS[] = {
    {"ジャンプ.wav", render_jump},
    {"着地.wav", render_landing},
    {"設置アシバ.wav", render_place_kind<0>},
    {"設置ゴーストタン.wav", render_place_kind<1>},
    {"設置スウジ.wav", render_place_kind<2>},
    {"設置ロック.wav", render_place_kind<3>},
    {"設置グラビール.wav", render_place_kind<4>},
    {"設置ファイアール.wav", render_place_kind<5>},
    {"設置ビリガー.wav", render_place_kind<6>},
    {"設置アマモリ.wav", render_place_kind<7>},
    {"設置不可.wav", render_refused},
    {"解放玉取得.wav", render_orb},
    {"ゲート開放.wav", render_gate},
    {"ルームクリア.wav", render_clear},
    {"失敗.wav", render_failure},
    {"ボス命中.wav", render_boss_hit},
    {"ボス撃破.wav", render_boss_defeat},
    {"カーソル移動.wav", render_menu_move},
    {"決定.wav", render_confirm},
    {"キャンセル.wav", render_cancel},
};

}  // namespace

const ActionSound* action_sounds() {
    return SOUNDS;
}

int action_sound_count() {
    return static_cast<int>(sizeof SOUNDS / sizeof SOUNDS[0]);
}

}  // namespace sound_pack
