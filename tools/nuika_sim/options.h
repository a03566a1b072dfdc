// The runner's command line.
#pragma once

#include <string>
#include <vector>

#include "tools/nuika_sim/events.h"

struct PngRequest {
    long frame;
    std::string path;
};

struct Options {
    std::string input_path;
    bool has_frames = false;
    long frames = 0;
    bool has_room = false;
    int room = 0;
    bool has_seed = false;
    unsigned seed = 1;
    std::string workdir;
    std::vector<std::string> sets;
    std::string trace_path;
    bool trace_tables = false;
    std::string draw_log_path;
    std::vector<PngRequest> pngs;
    std::vector<std::string> shows;  // extra variables or elements for the final line
    bool room_end = false;           // the final line also shows the last room as it ended
    EventWanted until;
    std::string until_text;
};

// Parses argv. On a fault returns false with a message.
bool parse_options(int argc, char** argv, Options& options, std::string& error);

extern const char* const USAGE;
