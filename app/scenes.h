// The scene machine: one handler per scene value, dispatched once per frame.
#pragma once

// Runs the handler of the scene current now; values without a handler do nothing.
void run_scene_handler();
