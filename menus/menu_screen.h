// Drawing shared by the screens with a heading and a list of lines (save, load,
// key configuration).
#pragma once

// The heading in the kit's default font at size 64, white, at the top left.
void draw_screen_heading(const char* text);

// The highlight box around line menu_cursor, placed from the menu layout of the
// item boxes: (100, 170 + 40 k) to (580, 210 + 40 k).
void draw_line_highlight();
