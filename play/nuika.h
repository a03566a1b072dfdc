// Nuika: the placement cursor's input and the placed tokens' step.
#pragma once

#include <cstdint>

// Side of a nuika square and of the placement cursor.
constexpr int32_t NUIKA_SIZE = 50;

// The cursor-mode input, run by player_update while play_state is PLAY_CURSOR:
// back to the heroine, place, choose the kind or move the cursor.
void placement_input();

// Keeps the cursor where a square fits on screen above the floor line.
void clamp_cursor();

// Counts, animates, acts and draws every placed nuika, resolves the heroine's
// contact with each, then decides whether the chosen kind may still be placed.
void update_nuika();
