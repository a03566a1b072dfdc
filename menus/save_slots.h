// The save and load screens and the slot summaries their labels show.
#pragma once

// Refreshes the summary of every slot from the first word of its file; a slot
// whose file cannot be read keeps its previous summary.
void read_slot_summaries();

// Stores the calendar date of stage `progress` into the summary of `slot`:
// (0, 0) for -1, the stage's month and Sunday for 0 to 51, unchanged otherwise.
void calendar_date(int slot, int progress);

void load_screen();
void save_screen();
