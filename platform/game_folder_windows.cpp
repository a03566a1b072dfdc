// On Windows the game is unpacked from its zip and runs where it lies, with its
// own Graph/ and Sound/ beside it: there is no installed pack to fall back on.
#include "platform/kit.h"
#include "platform/kit_state.h"

std::string installed_pack_path(const char*) {
    return "";
}

int kit_enter_game_folder() {
    return 0;
}
