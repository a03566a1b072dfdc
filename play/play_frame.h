// The play frame: the handler of SCENE_PLAY, in the order that is also the
// drawing order.
#pragma once

// Heroine, world, HUD, the heroine's picture and the outcome, unless paused; then
// the pause toggle.
void run_play_frame();

// Stage objects, nuika, effects, shots, the sweep of freed shots, enemies.
void update_world();
