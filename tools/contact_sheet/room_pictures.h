// Rooms drawn by the game itself, off screen: for the contact sheet and the
// stage preview pictures.
#pragma once

#include <string>

// Starts the offscreen kit with drawing in a scratch working directory beside
// game_dir's Graph/ and Sound/, and loads the game's assets. False when the kit
// cannot start.
bool begin_room_pictures(const std::string& game_dir);

// Builds the room as the stage select would start it and plays frames with no
// key held; the back buffer then shows the room at that moment.
void draw_room_after(int room, int frames);

// The moment a stage's preview shows: its first room just after the start.
constexpr int PREVIEW_FRAME = 20;

// Writes dir/スナップN.bmp for every stage N: its first room after `frames`
// frames. False when a picture could not be written.
bool write_stage_previews(const std::string& dir, int frames);

// Ends the kit and removes the scratch directory.
void end_room_pictures();
