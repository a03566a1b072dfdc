// Start-up after the kit is running, shared by the game and the runner: the
// splash with "ロード中", every asset, the slot summaries and the first scene reset.
#pragma once

#include <cstdint>

#include "platform/kit.h"

void start_game();

// The game without a window, for the tools and benchmarks: the offscreen kit
// (drawing on canvas or not), the random generator seeded, then start_game.
// False when the kit cannot start.
bool start_headless(KitCanvas canvas, uint32_t seed);

// Loads every font, picture and sound (after the default bindings), then reads the
// save slot summaries. Reports missing files in one line on standard error.
void load_assets();
