/*
 * Runs the nuika-sim runner through the shell with its output redirected to two files in the
 * current directory, then reads both back; also pulls one value's text out of flat JSON.
 */
#include "tests/runner_process.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

RunnerResult run_runner(const std::string& arguments) {
    const std::string out = "runner-stdout.txt";
    const std::string err = "runner-stderr.txt";
    const std::string command = std::string(NUIKA_SIM) + " " + arguments + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    // A run that did not exit normally, such as one killed by a signal, reports status -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

std::string replay_file(const std::string& name) {
    return std::string(NUIKA_SOURCE_DIR) + "/content/replays/" + name;
}

std::string json_value(const std::string& json, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    const size_t start = json.find(quoted);
    // Only the first occurrence of the key is read.
    if (start == std::string::npos) return "";
    size_t pos = start + quoted.size();
    int depth = 0;
    size_t end = pos;
    // Brackets raise the depth, so a nested value comes back whole: for {"a":[1,2],"b":3}, key a
    // gives [1,2].
    for (; end < json.size(); end++) {
        const char c = json[end];
        if (c == '[' || c == '{') depth++;
        if (c == ']' || c == '}') {
            if (depth == 0) break;
            depth--;
        }
        if (c == ',' && depth == 0) break;
    }
    return json.substr(pos, end - pos);
}
