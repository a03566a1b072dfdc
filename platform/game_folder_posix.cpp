// Where an installed game keeps the player's files, and the installed pack that
// stands in for the player's pictures and sounds they did not put there. From a
// source folder nothing here applies: no pack lies beside the program there.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kit_state.h"

namespace {

// How the installation is laid out relative to the program, set by the build.
constexpr const char* PREFIX_FROM_PROGRAM = NUIKA_PREFIX_FROM_PROGRAM;
constexpr const char* PACK_IN_PREFIX = NUIKA_PACK_IN_PREFIX;
constexpr const char* PACK_MARK = "asset-pack.manifest";

// Beside the working directory, as in a source folder's game/.
constexpr const char* GAME_FOLDERS[] = {"nuika", "Graph", "Sound", "スクリーンショット"};

std::string real_path(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) return "";
    std::string resolved = real;
    std::free(real);
    return resolved;
}

bool is_folder(const std::string& path) {
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_file(const std::string& path) {
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

struct Installation {
    std::string prefix;  // resolved; "" when the program runs from a source folder
    std::string pack;
};

const Installation& installation() {
    static const Installation found = [] {
        const std::string program = real_path("/proc/self/exe");
        const std::string prefix = real_path(program.substr(0, program.rfind('/') + 1) + PREFIX_FROM_PROGRAM);
        const std::string pack = prefix + "/" + PACK_IN_PREFIX;
        if (program.empty() || prefix.empty() || !is_file(pack + "/" + PACK_MARK)) return Installation{};
        return Installation{prefix, pack};
    }();
    return found;
}

bool has_dot_parts(const std::string& path) {
    const std::string parts = "/" + path + "/";
    return parts.find("/./") != std::string::npos || parts.find("/../") != std::string::npos;
}

// An absolute path without "." or ".." parts: anything else in the environment
// is not a folder the player named and is ignored, as the XDG rules ask.
bool is_plain_absolute(const std::string& path) {
    return !path.empty() && path[0] == '/' && path.size() < PATH_MAX && !has_dot_parts(path);
}

std::string home_folder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && is_plain_absolute(home)) return home;
    const passwd* entry = getpwuid(getuid());
    if (entry == nullptr || entry->pw_dir == nullptr || !is_plain_absolute(entry->pw_dir)) return "";
    return entry->pw_dir;
}

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or relative.
std::string data_home() {
    const char* set = std::getenv("XDG_DATA_HOME");
    if (set != nullptr && is_plain_absolute(set)) return set;
    const std::string home = home_folder();
    return home.empty() ? "" : home + "/.local/share";
}

// path with its longest existing head resolved (symbolic links followed), so a
// folder yet to be made can be compared with the installation's.
std::string resolved_before_making(const std::string& path) {
    std::string head = path, tail;
    while (real_path(head).empty()) {
        const size_t slash = head.rfind('/');
        if (slash == std::string::npos) return "";
        tail = head.substr(slash) + tail;
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
    const std::string real = real_path(head);
    return (real == "/" ? "" : real) + tail;
}

bool lies_inside(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// Makes every missing folder of path; the ones the XDG rules own are private.
bool make_folders(const std::string& path, mode_t mode) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!is_folder(part) && mkdir(part.c_str(), mode) != 0 && !is_folder(part)) return false;
        if (slash == std::string::npos) return true;
    }
}

int refuse(const std::string& why) {
    std::fprintf(stderr, "nuika: %s\n", why.c_str());
    return -1;
}

}  // namespace

std::string installed_pack_path(const char* path) {
    const std::string& pack = installation().pack;
    const std::string wanted = path;
    if (pack.empty() || wanted.rfind("../", 0) != 0) return "";
    const std::string inside = wanted.substr(3);
    if (inside.empty() || inside[0] == '/' || has_dot_parts(inside)) return "";
    return pack + "/" + inside;
}

int kit_enter_game_folder() {
    const Installation& installed = installation();
    if (installed.prefix.empty()) return 0;
    const std::string base = data_home();
    if (base.empty()) return refuse("no home folder to keep the game in (set HOME or XDG_DATA_HOME)");
    const std::string game = base + "/nuika";
    const std::string resolved = resolved_before_making(game);
    // Nothing of the installation is ever written, whatever the environment says.
    if (resolved.empty() || lies_inside(resolved, installed.prefix)) {
        return refuse("the game folder " + game + " would lie in the installation " + installed.prefix +
                      "; set XDG_DATA_HOME to a folder of your own");
    }
    if (!make_folders(base, 0700)) return refuse("cannot make the folder " + base);
    for (const char* folder : GAME_FOLDERS) {
        const std::string path = game + "/" + folder;
        if (!make_folders(path, 0755)) return refuse("cannot make the folder " + path);
    }
    if (chdir((game + "/nuika").c_str()) != 0) return refuse("cannot enter the folder " + game + "/nuika");
    return 0;
}
