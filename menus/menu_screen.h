// Drawing shared by the screens with a heading and a list of lines (save, load,
// key configuration), and by the panels that explain the controls.
#pragma once

#include "menus/controls_text.h"

// The heading in the kit's default font at size 64, white, at the top left.
void draw_screen_heading(const char* text);

// The highlight box around line menu_cursor, placed from the menu layout of the
// item boxes: (100, 170 + 40 k) to (580, 210 + 40 k).
void draw_line_highlight();

// Lines of small text on a darkened panel from (x, y) to (x + width, ...), one
// line every line_height pixels, so they read over any picture.
void draw_text_panel(const ControlLines& text, int x, int y, int width, int line_height);
