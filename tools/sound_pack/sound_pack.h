// The default pack's music and sound effects, composed and encoded on the spot.
#pragma once

#include <string>

// Writes the nine sound files of the catalogue ("空中終了.mp3" … "声.wav") into
// sound_dir, which must exist. The same bytes on every run. On failure returns
// false and says why in *error.
bool write_sound_pack(const std::string& sound_dir, std::string* error);
