// The game's files on POSIX systems. Every open is made so that it cannot block
// (a FIFO would otherwise wait for a writer forever) and is checked to be a
// regular file before a byte is read; every write goes into a file this call
// has just created itself, with O_EXCL and O_NOFOLLOW, so no link planted in
// the folder can redirect it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // narrowed by the player's umask

int open_regular_file(const char* path, int64_t& size) {
    if (path == nullptr) return -1;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = info.st_size;
    return fd;
}

int create_exclusively(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, NEW_FILE_MODE);
}

bool write_all(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string staged_name(const char* path) {
    return std::string(path) + ".new";
}

// Makes a rename survive a power loss. A file system that cannot sync a
// folder still keeps the rename atomic, so a failure here is not an error.
void sync_folder_of(const char* path) {
    const std::string name(path);
    const size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int64_t regular_file_size(const char* path) {
    int64_t size = -1;
    const int fd = open_regular_file(path, size);
    if (fd < 0) return -1;
    ::close(fd);
    return size;
}

int64_t read_file_head(const char* path, uint8_t* into, size_t size) {
    int64_t file_size = 0;
    const int fd = open_regular_file(path, file_size);
    if (fd < 0) return -1;
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, into + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return -1;
        }
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return static_cast<int64_t>(done);
}

bool stage_file(const char* path, const uint8_t* bytes, size_t size) {
    if (path == nullptr) return false;
    const std::string staged = staged_name(path);
    // Whatever holds the name (a leftover of a crash, or a planted link) goes;
    // only a file created here and now is written.
    ::unlink(staged.c_str());
    const int fd = create_exclusively(staged.c_str());
    if (fd < 0) return false;
    const bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    ::unlink(staged.c_str());
    return false;
}

bool commit_file(const char* path) {
    if (path == nullptr) return false;
    const std::string staged = staged_name(path);
    if (::rename(staged.c_str(), path) != 0) {
        ::unlink(staged.c_str());
        return false;
    }
    sync_folder_of(path);
    return true;
}

bool replace_file(const char* path, const uint8_t* bytes, size_t size) {
    return stage_file(path, bytes, size) && commit_file(path);
}

NewFileResult create_new_file(const char* path, const uint8_t* bytes, size_t size) {
    if (path == nullptr) return NEW_FILE_FAILED;
    const int fd = create_exclusively(path);
    if (fd < 0) return errno == EEXIST ? NEW_FILE_TAKEN : NEW_FILE_FAILED;
    const bool written = write_all(fd, bytes, size);
    const bool closed = ::close(fd) == 0;
    if (written && closed) return NEW_FILE_WRITTEN;
    ::unlink(path);
    return NEW_FILE_FAILED;
}

bool name_taken(const char* path) {
    struct stat info = {};
    return path != nullptr && ::lstat(path, &info) == 0;
}
