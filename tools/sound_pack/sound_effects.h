// The pack's two sound effects, as mono samples at 44.1 kHz.
#pragma once

#include <vector>

namespace sound_pack {

std::vector<float> render_thunder();
std::vector<float> render_cry();

}  // namespace sound_pack
