// Drum kit renderers: each writes one hit of `length` samples.
#pragma once

#include "tools/sound_pack/synth.h"

namespace sound_pack {

// Each renderer overwrites out[0] to out[length - 1] with one hit scaled by note.velocity and
// p.gain, and draws its noise from rng; the decays are timed in seconds, so length only sets where
// the hit is cut off.
void render_kick(const Patch& p, const Note& note, float* out, int length, Rng& rng);
void render_snare(const Patch& p, const Note& note, float* out, int length, Rng& rng);
void render_clap(const Patch& p, const Note& note, float* out, int length, Rng& rng);
void render_metal(const Patch& p, const Note& note, float* out, int length, Rng& rng);
void render_tom(const Patch& p, const Note& note, float* out, int length, Rng& rng);
void render_shaker(const Patch& p, const Note& note, float* out, int length, Rng& rng);

}  // namespace sound_pack
