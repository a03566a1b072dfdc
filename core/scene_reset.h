// The scene reset every screen change runs, shared by the passage scenes, the
// title menu and the stage completions that start an ending.
#pragma once

// Menu cursor 0, every sound stopped, menu layout of the boxes.
void reset_scene();
