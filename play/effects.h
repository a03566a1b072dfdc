// Short-lived pictures that change nothing in play: defeat bursts, shot bursts
// and the sword sparks of ghosts that hurt an enemy.
#pragma once

// Advances and draws the defeat and shot bursts, freeing those that have run out.
void update_effects();

// A randomly turned and sized sword over every nuika slot that struck an enemy
// this frame; clears the flags. Drawn by draw_player under the heroine.
void draw_sword_sparks();
