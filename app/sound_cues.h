// The sounds of actions and menus, heard from what each frame changed. They only
// watch the world and play sounds: nothing of play or of the menus depends on them.
#pragma once

// Before the scene handler: notes what this frame's cues are compared against.
void watch_frame_start();

// After the scene handler: plays the sound of every action that happened in this
// frame (jump, landing, placing, a refused placement, an orb, the gate, a clear,
// a failure, a boss hit or defeat, menu moves, confirm and cancel).
void play_sound_cues();
