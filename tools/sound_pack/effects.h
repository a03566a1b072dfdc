// The mix bus of a looped track: reverb, echo and the final level, all wrapping at the loop.
#pragma once

#include <vector>

namespace sound_pack {

struct StereoLoop {
    std::vector<float> left, right;
};

// Adds the reverb of `send` to `mix`. The reverb first hears the loop's last seconds,
// so the tail of the last bar rings on into the first.
void add_looped_reverb(const std::vector<float>& send, float room, float damping, float level,
                       StereoLoop& mix);

// Adds a ping-pong echo of `send`, wrapping round the loop the same way.
void add_looped_echo(const std::vector<float>& send, int delay, float feedback, float level, StereoLoop& mix);

// The mix bus's equaliser: less boom under 170 Hz and less mud around 240 Hz, more air
// over 5 kHz, so the tracks sound full on small speakers and not boomy on headphones.
void master_tone(StereoLoop& mix);

// Brings the mix to the given loudness (LUFS, as music_figures.h reads it) and rounds off
// the rare peaks that would clip.
void master_level(StereoLoop& mix, float loudness);

// The soft clipper: unchanged below 0.6, never beyond ±0.95.
float soft_clip(float x);

}  // namespace sound_pack
