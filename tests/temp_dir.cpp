/*
 * Creates a scratch directory under /tmp from a mkdtemp pattern and makes it the current
 * directory, remembering the previous one. The destructor switches the filesystem uid back if
 * make_read_only dropped it, returns to the previous directory, adds owner permissions throughout
 * the tree and removes it, ignoring every error. read and exists resolve names against the stored
 * path, not the current directory.
 */
#include "tests/temp_dir.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempWorkDir::TempWorkDir() : previous_(std::filesystem::current_path()) {
    char pattern[] = "/tmp/nuika-test-XXXXXX";
    path_ = mkdtemp(pattern);
    std::filesystem::current_path(path_);
}

TempWorkDir::~TempWorkDir() {
    // The uid is restored first so the permission changes and removal below run with the original
    // identity.
    if (dropped_root_) setfsuid(0);
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // Undo any read-only modes a test set, so everything can be removed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempWorkDir::read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempWorkDir::exists(const std::string& name) const {
    return std::filesystem::exists(path_ + "/" + name);
}

void TempWorkDir::make_read_only() {
    chmod(path_.c_str(), 0555);
    // Only root passes over the 0555 mode, so only then is the filesystem uid switched;
    // dropped_root_ makes the destructor switch it back.
    if (geteuid() == 0) {
        constexpr uid_t NOBODY = 65534;
        setfsuid(NOBODY);
        dropped_root_ = true;
    }
}
