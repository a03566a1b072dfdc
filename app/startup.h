// Start-up after the kit is running, shared by the game and the runner: the
// splash with "ロード中", every asset, the slot summaries and the first scene reset.
#pragma once

void start_game();

// Loads every font, picture and sound (after the default bindings), then reads the
// save slot summaries. Reports missing files in one line on standard error.
void load_assets();
