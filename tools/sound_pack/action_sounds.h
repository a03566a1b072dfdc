// The short sounds of the player's actions and the menus, as mono samples at 44.1 kHz:
// one file each, named as the game loads them.
#pragma once

#include <vector>

namespace sound_pack {

struct ActionSound {
    const char* file_name;
    std::vector<float> (*render)();
};

const ActionSound* action_sounds();
int action_sound_count();

}  // namespace sound_pack
