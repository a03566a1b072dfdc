// The stage reset: empties the room before its definition fills it.
#pragma once

#include <cstdint>

#include "core/world.h"

// Frees every object, enemy, shot, burst and nuika slot, zeroes the stock and
// the room's sequence, points gravity down and lays the item boxes out for the
// HUD. The heroine's and the cursor's positions, contact_flag, jump_timer,
// next_slot, sel_kind, play_time and all progress keep their values.
void reset_stage();

// Writes value into param1 to param5 of a record.
void fill_params(Body& body, int32_t value);
