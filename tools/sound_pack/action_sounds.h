// The short sounds of the player's actions and the menus, as mono samples at 44.1 kHz:
// one file each, named as the game loads them, in the order of the game's action
// sounds (jump, landing, placing each kind, refused, orb, gate, clear, failure,
// boss hit, boss defeat, menu move, confirm, cancel).
#pragma once

#include <vector>

namespace sound_pack {

int action_sound_count();
const char* action_sound_name(int index);
std::vector<float> render_action_sound(int index);

}  // namespace sound_pack
