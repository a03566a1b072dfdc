// A short notice drawn over whatever screen is current, for about two seconds:
// how the game tells the player about a file it could not use.
#pragma once

// Shows text from the next frame on, replacing a notice still shown.
void show_notice(const char* text);

// Once per frame, after the screen: draws the notice while it lasts.
void draw_notice();
