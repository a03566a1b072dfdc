/*
 * Parses nuika-sim's command line into Options. The two flags --trace-tables and --room-end stand
 * alone; every other option takes the next argument as its value. An unknown option, a missing
 * value or a malformed number stops parsing with a message naming them. --set, --png and --show
 * append to lists; the rest overwrite, so the last one given wins.
 */
#include "tools/nuika_sim/options.h"

#include <cstdlib>

const char* const USAGE =
    "usage: nuika-sim [--input FILE] [--frames N] [--room N] [--seed N] [--workdir DIR]\n"
    "                 [--set NAME=VALUE]... [--trace FILE] [--trace-tables] [--draw-log FILE]\n"
    "                 [--png N:FILE]... [--until EVENT] [--show NAME]... [--room-end]\n";

namespace {

// Accepts only 1 to 10 decimal digits, so empty values, signs and spaces are refused.
bool parse_whole(const std::string& text, long& value) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

}  // namespace

bool parse_options(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; i++) {
        const std::string option = argv[i];
        if (option == "--trace-tables") {
            options.trace_tables = true;
            continue;
        }
        if (option == "--room-end") {
            options.room_end = true;
            continue;
        }
        // An unknown flag given last also ends up here, hence the combined message.
        if (i + 1 >= argc) {
            error = "unknown option or missing value: " + option;
            return false;
        }
        const std::string value = argv[++i];
        long number = 0;
        if (option == "--input") {
            options.input_path = value;
        } else if (option == "--frames" && parse_whole(value, number)) {
            options.has_frames = true;
            options.frames = number;
        } else if (option == "--room" && parse_whole(value, number)) {
            options.has_room = true;
            options.room = static_cast<int>(number);
        } else if (option == "--seed" && parse_whole(value, number)) {
            options.has_seed = true;
            options.seed = static_cast<unsigned>(number);
        } else if (option == "--workdir") {
            options.workdir = value;
        } else if (option == "--set" && value.find('=') != std::string::npos) {
            options.sets.push_back(value);
        } else if (option == "--trace") {
            options.trace_path = value;
        } else if (option == "--draw-log") {
            options.draw_log_path = value;
        } else if (option == "--png" && value.find(':') != std::string::npos &&
                   parse_whole(value.substr(0, value.find(':')), number)) {
            // Splits at the first colon, so the file name may contain colons; e.g. "12:a:b.png"
            // gives frame 12 and path "a:b.png".
            options.pngs.push_back({number, value.substr(value.find(':') + 1)});
        } else if (option == "--show") {
            options.shows.push_back(value);
        } else if (option == "--until" && parse_event(value, options.until)) {
            // The raw text is kept for the final report's event field.
            options.until_text = value;
        } else {
            // A known option with a bad value lands here too, e.g. "--frames -3".
            error = "bad option or value: " + option + " " + value;
            return false;
        }
    }
    return true;
}
