// Building the room of stage_no from the room table, and the setters a room is
// made of.
#pragma once

#include <cstdint>

// Runs the definition of the room stage_no: starts, stock, objects, enemies and,
// for a stage's first room, its music. A number without a room hands over to
// the stage flow, which completes the stage.
void define_room();

// The setters a room definition is made of.
void set_room_start(int32_t cursor_x, int32_t cursor_y, int32_t orbs_required, int32_t heroine_x,
                    int32_t heroine_y);
void set_nuika_stock(int32_t ashiba, int32_t ghosttan, int32_t suuji, int32_t rock, int32_t graviru,
                     int32_t firearu, int32_t biriga, int32_t amamori);
void place_object(int32_t index, int32_t radius, int32_t width, int32_t x, int32_t y, int32_t height,
                  int32_t type, int32_t param1, int32_t param2);
void place_enemy(int32_t index, int32_t hit_points, int32_t start_timer, int32_t x, int32_t y, int32_t type,
                 int32_t param1, int32_t param2, int32_t param3, double aux1, double aux2);
