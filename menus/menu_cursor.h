// The one vertical cursor rule of every menu.
#pragma once

// Moves menu_cursor up or down (once on a press, then every frame after 24
// frames of holding), keeps it within 0..last without wrapping, and returns it.
int step_menu_cursor(int last);
