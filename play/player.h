// The heroine "vu": her step (first of every play frame, drawing the room's
// background) and her picture (after the HUD).
#pragma once

#include <cstdint>

// Half the side of her square collision box.
constexpr int32_t HEROINE_HALF = 8;
// Where a landing leaves jump_timer, and so where every jump starts.
constexpr int32_t JUMP_TIMER_LANDED = 20;
// The rise of a held jump in a frame is this divided by jump_timer.
constexpr int32_t JUMP_NUMERATOR = 500;

// Background, give-up key, gravity, walking and jumping (or the placement
// cursor's input), then the limits of the play area.
void player_update();

// Sword sparks, then the heroine by her pose: walking pictures of her element,
// a failure family, or the clear banner.
void draw_player();
