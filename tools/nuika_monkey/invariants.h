// What must hold after every frame of any game, whatever the player did.
#pragma once

#include <cstdint>
#include <string>

// Empty when the world is sane after a frame that began in scene_before; else
// what is broken, for the failure report.
std::string broken_invariant(int32_t scene_before);
