// The instrument patches the songs share.
#pragma once

#include "tools/sound_pack/synth.h"

namespace sound_pack::patches {

// Keys and mallets.
inline constexpr Patch ELECTRIC_PIANO = {.kind = PATCH_FM,
                                         .detune = 5,
                                         .amp = {0.002f, 1.4f, 0.0f, 0.3f},
                                         .fm_ratio = 1,
                                         .fm_index = 1.8f,
                                         .fm_decay = 0.3f,
                                         .gain = 0.7f};
// Each patch is an inline constexpr variable, so every file that includes this header shares one
// definition, fixed at compile time. Members a patch leaves out take the defaults Patch declares
// for them. For example, PIANO sets cutoff and key_track, while ELECTRIC_PIANO leaves both to
// those defaults.
inline constexpr Patch PIANO = {.kind = PATCH_FM,
                                .detune = 2,
                                .amp = {0.002f, 1.8f, 0.0f, 0.25f},
                                .cutoff = 2500,
                                .key_track = 1,
                                .fm_ratio = 2,
                                .fm_index = 1.2f,
                                .fm_decay = 0.15f,
                                .gain = 0.7f};
// Designated initializers must name Patch's members in the order Patch declares them, so moving a
// field out of that order in any patch here stops the header compiling. BELL, like MUSIC_BOX and
// TUBULAR_BELL, gives no detune and so keeps Patch's default for it.
inline constexpr Patch BELL = {.kind = PATCH_FM,
                               .amp = {0.001f, 2.0f, 0.0f, 1.0f},
                               .fm_ratio = 3.5f,
                               .fm_index = 2.5f,
                               .fm_decay = 0.9f,
                               .gain = 0.4f};
inline constexpr Patch MUSIC_BOX = {.kind = PATCH_FM,
                                    .amp = {0.001f, 0.9f, 0.0f, 0.5f},
                                    .fm_ratio = 7,
                                    .fm_index = 1.4f,
                                    .fm_decay = 0.08f,
                                    .gain = 0.45f};
inline constexpr Patch TUBULAR_BELL = {.kind = PATCH_FM,
                                       .amp = {0.001f, 4.0f, 0.0f, 2.0f},
                                       .fm_ratio = 2.76f,
                                       .fm_index = 3.0f,
                                       .fm_decay = 1.5f,
                                       .gain = 0.45f};
// HARP, PIZZICATO and FINGER_BASS are the three PATCH_PLUCK patches. They differ only in their amp
// values, cutoff and gain, apart from FINGER_BASS's high_pass of 45.
inline constexpr Patch HARP = {
    .kind = PATCH_PLUCK, .amp = {0.001f, 2.2f, 1.0f, 0.4f}, .cutoff = 4500, .gain = 0.8f};
inline constexpr Patch PIZZICATO = {
    .kind = PATCH_PLUCK, .amp = {0.001f, 0.5f, 1.0f, 0.1f}, .cutoff = 2500, .gain = 0.9f};
// HARPSICHORD is the only PATCH_ANALOG patch among the keys and mallets. It sets none of the fm_
// fields, so those stay at Patch's defaults.
inline constexpr Patch HARPSICHORD = {.kind = PATCH_ANALOG,
                                      .wave = WAVE_PULSE,
                                      .pulse_width = 0.2f,
                                      .amp = {0.001f, 0.6f, 0.0f, 0.15f},
                                      .cutoff = 2000,
                                      .cutoff_env = 5000,
                                      .filter_decay = 0.1f,
                                      .key_track = 1,
                                      .gain = 0.35f};
// ORGAN is the only patch that sets harmonics. It writes vibrato_delay as 0 explicitly rather than
// leaving it to Patch's default, unlike the other vibrato patches, which all give a positive
// delay.
inline constexpr Patch ORGAN = {.kind = PATCH_ORGAN,
                                .amp = {0.005f, 0.1f, 1.0f, 0.08f},
                                .vibrato = 0.06f,
                                .vibrato_rate = 6.5f,
                                .vibrato_delay = 0,
                                .harmonics = {1, 0.9f, 0.6f, 0.5f, 0, 0.3f, 0, 0.25f},
                                .drive = 1.2f,
                                .gain = 0.22f,
                                .high_pass = 60};

// Leads.
inline constexpr Patch SQUARE_LEAD = {.kind = PATCH_ANALOG,
                                      .wave = WAVE_SQUARE,
                                      .amp = {0.004f, 0.3f, 0.75f, 0.08f},
                                      .cutoff = 3000,
                                      .cutoff_env = 2000,
                                      .filter_decay = 0.15f,
                                      .key_track = 1,
                                      .vibrato = 0.18f,
                                      .vibrato_rate = 5.8f,
                                      .vibrato_delay = 0.2f,
                                      .gain = 0.3f};
// FLUTE and OBOE each blend in a second wave through wave2 and mix2: FLUTE uses noise at 0.06 and
// OBOE uses saw at 0.4. In render_song the voice's volume then scales whatever the patch produces,
// in both channels and both effect sends.
inline constexpr Patch FLUTE = {.kind = PATCH_ANALOG,
                                .wave = WAVE_TRIANGLE,
                                .wave2 = WAVE_NOISE,
                                .mix2 = 0.06f,
                                .amp = {0.06f, 0.3f, 0.85f, 0.18f},
                                .cutoff = 2200,
                                .key_track = 1,
                                .vibrato = 0.2f,
                                .vibrato_rate = 5,
                                .vibrato_delay = 0.25f,
                                .gain = 0.75f};
inline constexpr Patch OBOE = {.kind = PATCH_ANALOG,
                               .wave = WAVE_PULSE,
                               .wave2 = WAVE_SAW,
                               .mix2 = 0.4f,
                               .pulse_width = 0.3f,
                               .amp = {0.04f, 0.3f, 0.85f, 0.15f},
                               .cutoff = 1200,
                               .resonance = 0.3f,
                               .key_track = 0.8f,
                               .vibrato = 0.15f,
                               .vibrato_rate = 5.2f,
                               .vibrato_delay = 0.3f,
                               .gain = 0.4f};
// SAW_LEAD, BRASS, STRINGS, WARM_PAD and HEAVY_GUITAR set unison to 2 or 3, each with a detune.
// SAW_LEAD and BRASS set vibrato without a vibrato_rate, so their rate is Patch's default; every
// other vibrato patch gives a rate between 5 and 6.5.
inline constexpr Patch SAW_LEAD = {.kind = PATCH_ANALOG,
                                   .wave = WAVE_SAW,
                                   .detune = 9,
                                   .unison = 2,
                                   .amp = {0.008f, 0.4f, 0.75f, 0.12f},
                                   .cutoff = 1500,
                                   .cutoff_env = 3000,
                                   .filter_decay = 0.25f,
                                   .resonance = 0.2f,
                                   .key_track = 1,
                                   .vibrato = 0.2f,
                                   .vibrato_delay = 0.3f,
                                   .gain = 0.35f};
inline constexpr Patch BRASS = {.kind = PATCH_ANALOG,
                                .wave = WAVE_SAW,
                                .detune = 10,
                                .unison = 3,
                                .amp = {0.04f, 0.5f, 0.8f, 0.15f},
                                .cutoff = 600,
                                .cutoff_env = 2400,
                                .filter_decay = 0.3f,
                                .key_track = 0.6f,
                                .vibrato = 0.1f,
                                .vibrato_delay = 0.4f,
                                .gain = 0.4f};

// Pads.
inline constexpr Patch STRINGS = {.kind = PATCH_ANALOG,
                                  .wave = WAVE_SAW,
                                  .detune = 14,
                                  .unison = 3,
                                  .amp = {0.35f, 1.0f, 0.9f, 0.7f},
                                  .cutoff = 2200,
                                  .key_track = 0.3f,
                                  .vibrato = 0.08f,
                                  .vibrato_rate = 5,
                                  .vibrato_delay = 0.4f,
                                  .gain = 0.3f,
                                  .high_pass = 60};
// WARM_PAD is the only patch that sets octave2. A high_pass of 60 is shared by ORGAN and the three
// pads.
inline constexpr Patch WARM_PAD = {.kind = PATCH_ANALOG,
                                   .wave = WAVE_SAW,
                                   .wave2 = WAVE_TRIANGLE,
                                   .mix2 = 0.8f,
                                   .detune = 8,
                                   .octave2 = 1,
                                   .unison = 3,
                                   .amp = {0.7f, 1.0f, 0.9f, 1.2f},
                                   .cutoff = 900,
                                   .gain = 0.3f,
                                   .high_pass = 60};
// CHOIR is the only PATCH_CHOIR patch, so it sets no wave fields and relies on that kind alone.
inline constexpr Patch CHOIR = {.kind = PATCH_CHOIR,
                                .detune = 12,
                                .amp = {0.25f, 1.0f, 0.9f, 0.8f},
                                .vibrato = 0.12f,
                                .vibrato_rate = 5,
                                .vibrato_delay = 0.2f,
                                .gain = 0.55f,
                                .high_pass = 60};

// Basses and guitars.
inline constexpr Patch SYNTH_BASS = {.kind = PATCH_ANALOG,
                                     .wave = WAVE_SAW,
                                     .wave2 = WAVE_SQUARE,
                                     .mix2 = 0.5f,
                                     .detune = 6,
                                     .amp = {0.003f, 0.25f, 0.7f, 0.06f},
                                     .cutoff = 280,
                                     .cutoff_env = 1300,
                                     .filter_decay = 0.12f,
                                     .resonance = 0.3f,
                                     .key_track = 0.5f,
                                     .gain = 0.38f,
                                     .high_pass = 45};
// The three basses share a high_pass of 45, while HEAVY_GUITAR below uses 110.
inline constexpr Patch SOFT_BASS = {.kind = PATCH_ANALOG,
                                    .wave = WAVE_TRIANGLE,
                                    .wave2 = WAVE_SINE,
                                    .mix2 = 0.6f,
                                    .amp = {0.01f, 0.8f, 0.6f, 0.15f},
                                    .cutoff = 800,
                                    .gain = 0.75f,
                                    .high_pass = 45};
inline constexpr Patch FINGER_BASS = {
    .kind = PATCH_PLUCK, .amp = {0.001f, 1.6f, 1.0f, 0.12f}, .cutoff = 1200, .gain = 1.0f, .high_pass = 45};
// HEAVY_GUITAR's drive of 4 is the largest here. ORGAN (1.2) and TIMPANI (1) are the only other
// patches that set drive.
inline constexpr Patch HEAVY_GUITAR = {.kind = PATCH_ANALOG,
                                       .wave = WAVE_SAW,
                                       .wave2 = WAVE_SQUARE,
                                       .mix2 = 0.6f,
                                       .detune = 12,
                                       .unison = 2,
                                       .amp = {0.003f, 0.5f, 0.8f, 0.06f},
                                       .cutoff = 2600,
                                       .cutoff_env = 1500,
                                       .filter_decay = 0.05f,
                                       .drive = 4,
                                       .gain = 0.22f,
                                       .high_pass = 110};

// Drums.
inline constexpr Patch KICK = {
    .kind = PATCH_KICK, .amp = {0, 0.12f, 0, 0}, .gain = 0.7f, .pitch = 52, .noise = 0.3f};
// Events from drum lines carry midi 0, so render_song takes a positive pitch as the note's
// frequency in hertz and ignores the voice's transpose: SOFT_KICK sounds at 48 Hz and KICK at 52.
// Both are PATCH_KICK, which is_drum counts as a drum. Their lines are therefore read one
// character per step, with o, x and X striking at velocity 0.5, 0.75 and 1.0 before render_song's
// ±6% jitter.
inline constexpr Patch SOFT_KICK = {
    .kind = PATCH_KICK, .amp = {0, 0.2f, 0, 0}, .gain = 0.6f, .pitch = 48, .noise = 0.05f};
// Every drum patch fills in only the second amp value and leaves the other three at 0. is_drum
// decides drum handling by comparing kind with PATCH_KICK, so the enum order of the kinds decides
// how a SNARE voice's line is read.
inline constexpr Patch SNARE = {.kind = PATCH_SNARE,
                                .amp = {0, 0.13f, 0, 0},
                                .cutoff = 7000,
                                .gain = 0.55f,
                                .pitch = 190,
                                .noise = 0.65f};
inline constexpr Patch BRUSH = {
    .kind = PATCH_SNARE, .amp = {0, 0.18f, 0, 0}, .cutoff = 5000, .gain = 0.22f, .pitch = 200, .noise = 0.9f};
// CLAP, SHAKER and TIMPANI set no pitch. render_song uses a fixed frequency only when pitch is
// positive and the event's midi is 0, so these rely on Patch's default pitch.
inline constexpr Patch CLAP = {.kind = PATCH_CLAP, .amp = {0, 0.12f, 0, 0}, .cutoff = 1300, .gain = 0.5f};
// CLOSED_HAT, OPEN_HAT, CRASH and RIDE are the four PATCH_METAL patches. The two hats share pitch
// 320 and noise 0.35 and differ in their second amp value (0.04 against 0.3), cutoff and gain.
inline constexpr Patch CLOSED_HAT = {
    .kind = PATCH_METAL, .amp = {0, 0.04f, 0, 0}, .cutoff = 7500, .gain = 0.3f, .pitch = 320, .noise = 0.35f};
inline constexpr Patch OPEN_HAT = {
    .kind = PATCH_METAL, .amp = {0, 0.3f, 0, 0}, .cutoff = 7000, .gain = 0.22f, .pitch = 320, .noise = 0.35f};
inline constexpr Patch CRASH = {
    .kind = PATCH_METAL, .amp = {0, 0.9f, 0, 0}, .cutoff = 4500, .gain = 0.3f, .pitch = 420, .noise = 0.6f};
inline constexpr Patch RIDE = {
    .kind = PATCH_METAL, .amp = {0, 0.5f, 0, 0}, .cutoff = 6000, .gain = 0.16f, .pitch = 560, .noise = 0.15f};
// The two toms share kind and noise. HIGH_TOM at 190 Hz sits a ratio of about 1.73 above LOW_TOM
// at 110 Hz, a little under an octave.
inline constexpr Patch HIGH_TOM = {
    .kind = PATCH_TOM, .amp = {0, 0.22f, 0, 0}, .gain = 0.6f, .pitch = 190, .noise = 0.3f};
inline constexpr Patch LOW_TOM = {
    .kind = PATCH_TOM, .amp = {0, 0.3f, 0, 0}, .gain = 0.7f, .pitch = 110, .noise = 0.3f};
inline constexpr Patch SHAKER = {
    .kind = PATCH_SHAKER, .amp = {0, 0.05f, 0, 0}, .cutoff = 6500, .gain = 0.25f};
// TIMPANI is the only drum that sets drive.
inline constexpr Patch TIMPANI = {.kind = PATCH_TIMPANI, .amp = {0, 0.9f, 0, 0}, .drive = 1, .gain = 0.8f};

}  // namespace sound_pack::patches
