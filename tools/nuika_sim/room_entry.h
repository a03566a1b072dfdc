// Entering a room the way the stage select does, for the runner and the level lab.
#pragma once

// As if the stage select had confirmed room N: the next frame builds it.
void enter_room(int room);
