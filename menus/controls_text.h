// How to play, in words drawn from the current bindings, so every text follows
// the key configuration: the title's short panel, the pause screen's full list,
// the hint strip of the first rooms and the menus' one-line help.
#pragma once

#include <cstddef>

#include "core/world.h"

constexpr size_t CONTROL_TEXT_SIZE = 160;

// The keyboard key of an editable button and, in brackets, its pad button:
// "X(B)" for the default jump.
void button_name(Button button, char* out, size_t size);

// The lines of a controls text, formatted for the current bindings.
struct ControlLines {
    char lines[12][CONTROL_TEXT_SIZE];
    int count;
};

void title_controls(ControlLines& out);
void pause_controls(ControlLines& out);
// The hint of a stage's first room: what to press, then what the room's nuika do.
// Empty for the stages that have none.
void room_hint(int stage, ControlLines& out);

void stage_select_help(char* out, size_t size);
void key_config_help(ControlLines& out);
