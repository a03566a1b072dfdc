// A fresh temporary working directory for a test: created and entered on
// construction, left and removed on destruction.
#pragma once

#include <string>

class TempWorkDir {
   public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::string& path() const { return path_; }
    // The contents of a file below the directory, or "" when it cannot be read.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Makes the directory read-only for this process until the end of the test,
    // even when the tests run as root (whose file checks are then made as nobody).
    void make_read_only();

   private:
    std::string path_;
    std::string previous_;
    bool dropped_root_ = false;
};
