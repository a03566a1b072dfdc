// The pause screen: the full list of controls and the music and effect volumes,
// drawn over the frozen room. Up and down choose a volume, left and right change
// it; a change is heard at once and kept in the settings file.
#pragma once

// Once per frame while play is paused. Returns true when the screen changed after
// its first frame and must be shown again (the paused picture is otherwise frozen).
bool pause_screen();
