// Golden end states: the runner's final line of each recorded replay, kept
// beside the replay as NAME.end.json. A change that alters how a room plays
// shows here even when the replay still wins it. `nuika_tests --update-golden`
// rewrites them instead of comparing, and git's diff shows what moved.
#pragma once

#include <string>

// Set from the test binary's command line.
extern bool update_golden;

// Checks the final line of the replay file `replay` (a name in content/replays/)
// against its golden end state, naming every field that differs; or, with
// update_golden, writes it.
void expect_golden_end_state(const std::string& replay, const std::string& final_line);

// The final line laid out one field and one table record a line, as the golden
// file holds it. Still the same JSON.
std::string golden_layout(const std::string& final_line);

// The fields in which two final lines differ, one "name: golden A, now B" a line
// ("" when they agree); table records are compared field by field by index.
std::string end_state_differences(const std::string& golden, const std::string& now);
