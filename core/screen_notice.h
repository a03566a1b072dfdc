// A short notice on screen for about two seconds, over whatever screen is
// current: how the player learns that a file could not be saved, loaded or
// written. It only draws; play, traces and replays never see it.
#pragma once

// Shows text from the next drawn frame on, replacing any notice still shown.
void show_notice(const char* text);

// Draws the notice, if one is showing, and counts down its time. Called once a
// frame after the screen is drawn.
void draw_notice();

// Takes the notice away at once (a fresh start).
void clear_notice();
