// Runs the headless runner nuika-sim as a separate process, for tests.
#pragma once

#include <string>

struct RunnerResult {
    int status;       // exit status
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs nuika-sim with the arguments (a shell-quoted string) in the current directory.
RunnerResult run_runner(const std::string& arguments);

// The path of a recorded replay in content/replays/, by its file name.
std::string replay_file(const std::string& name);

// The value of "key" in a one-line JSON object, as its text ("" if absent).
std::string json_value(const std::string& json, const std::string& key);
