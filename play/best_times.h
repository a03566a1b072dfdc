// The five best times of each stage.
#pragma once

// Files play_time under selected_stage: after any equal time, pushing the old
// fifth place into the hidden sixth entry; a time no better than the fifth
// changes nothing.
void insert_best_time();
