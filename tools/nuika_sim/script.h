// Input scripts: one step a line, "COUNT KEYS", held for COUNT frames, with the
// directives room, seed and set allowed before the first step.
#pragma once

#include <string>
#include <vector>

#include "platform/kit.h"

struct ScriptStep {
    int frames;
    HeldInput input;
};

struct Script {
    std::vector<ScriptStep> steps;
    bool has_room = false;
    int room = 0;
    bool has_seed = false;
    unsigned seed = 1;
    std::vector<std::string> sets;  // NAME=VALUE, in order
};

// Parses a script. On a fault returns false with a message naming the line.
bool parse_script(const std::string& text, Script& script, std::string& error);

// Reads and parses the script file at path; on a fault false, with a message
// naming the file.
bool read_script(const std::string& path, Script& script, std::string& error);

// Adds one key name ("x", "up", "pad3", "pad-left", any letter or digit) to input.
bool hold_key_name(const std::string& name, HeldInput& input);

// Walks the steps frame by frame: the input of the next frame, nothing after
// the last step.
struct ScriptCursor {
    size_t step = 0;
    int used = 0;  // frames of that step already given
};
HeldInput next_frame_input(const Script& script, ScriptCursor& cursor);

long script_length(const Script& script);
