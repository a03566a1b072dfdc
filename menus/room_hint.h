// The hint strip of the first three stages' first rooms: what to press to place a
// nuika, and what the room's own nuika do, until the first one is placed there.
#pragma once

// Once per frame after the screen; draws only while such a room is being played.
void draw_room_hint();
