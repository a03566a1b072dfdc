// The scene machine: one handler per scene value, dispatched once per frame.
#pragma once

// The scene reset: menu cursor 0, every sound stopped, menu layout of the boxes.
void reset_scene();

// Runs the handler of the scene current now; values without a handler do nothing.
void run_scene_handler();
