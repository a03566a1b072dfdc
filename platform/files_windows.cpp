// The game's files on Windows. Names arrive as UTF-8 and go to the wide
// (UTF-16) calls, so Japanese names work whatever the system's code page.
// Reads accept only a plain disk file; every write goes into a file this call
// has just created itself (CREATE_NEW), and a save replaces the old file with
// one MoveFileExW that waits until the move is on disk.
#include <windows.h>

#include <string>

#include "platform/files.h"
#include "platform/wide_text_windows.h"

namespace {

// A plain disk file opened for reading (directories, pipes and devices are not
// files to us), or INVALID_HANDLE_VALUE.
HANDLE open_regular_file(const char* path, int64_t& size) {
    const std::wstring name = wide_from_utf8(path);
    if (name.empty()) return INVALID_HANDLE_VALUE;
    HANDLE file =
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return file;
    BY_HANDLE_FILE_INFORMATION info = {};
    LARGE_INTEGER file_size = {};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !GetFileSizeEx(file, &file_size)) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    size = file_size.QuadPart;
    return file;
}

HANDLE create_exclusively(const std::wstring& name) {
    return CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool write_all(HANDLE file, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

// Fills a file just created; a failed write leaves no file behind.
bool fill_new_file(HANDLE file, const std::wstring& name, const uint8_t* bytes, size_t size, bool flush) {
    const bool written = write_all(file, bytes, size) && (!flush || FlushFileBuffers(file));
    const bool closed = CloseHandle(file);
    if (written && closed) return true;
    DeleteFileW(name.c_str());
    return false;
}

std::wstring staged_name(const char* path) {
    return wide_from_utf8((std::string(path) + ".new").c_str());
}

}  // namespace

int64_t regular_file_size(const char* path) {
    int64_t size = -1;
    HANDLE file = open_regular_file(path, size);
    if (file == INVALID_HANDLE_VALUE) return -1;
    CloseHandle(file);
    return size;
}

int64_t read_file_head(const char* path, uint8_t* into, size_t size) {
    int64_t file_size = 0;
    HANDLE file = open_regular_file(path, file_size);
    if (file == INVALID_HANDLE_VALUE) return -1;
    size_t done = 0;
    while (done < size) {
        const size_t left = size - done;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD got = 0;
        if (!ReadFile(file, into + done, chunk, &got, nullptr)) {
            CloseHandle(file);
            return -1;
        }
        if (got == 0) break;
        done += got;
    }
    CloseHandle(file);
    return static_cast<int64_t>(done);
}

bool stage_file(const char* path, const uint8_t* bytes, size_t size) {
    if (path == nullptr || wide_from_utf8(path).empty()) return false;
    const std::wstring staged = staged_name(path);
    // Whatever holds the name (a leftover of a crash, or a planted link) goes;
    // deleting a link removes the link, never what it leads to.
    DeleteFileW(staged.c_str());
    HANDLE file = create_exclusively(staged);
    return file != INVALID_HANDLE_VALUE && fill_new_file(file, staged, bytes, size, true);
}

bool commit_file(const char* path) {
    const std::wstring name = wide_from_utf8(path);
    if (name.empty()) return false;
    const std::wstring staged = staged_name(path);
    if (!MoveFileExW(staged.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(staged.c_str());
        return false;
    }
    return true;
}

bool replace_file(const char* path, const uint8_t* bytes, size_t size) {
    return stage_file(path, bytes, size) && commit_file(path);
}

NewFileResult create_new_file(const char* path, const uint8_t* bytes, size_t size) {
    const std::wstring name = wide_from_utf8(path);
    if (name.empty()) return NEW_FILE_FAILED;
    HANDLE file = create_exclusively(name);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return NEW_FILE_TAKEN;
        // A folder of that name refuses creation as access denied.
        return name_taken(path) ? NEW_FILE_TAKEN : NEW_FILE_FAILED;
    }
    return fill_new_file(file, name, bytes, size, false) ? NEW_FILE_WRITTEN : NEW_FILE_FAILED;
}

// GetFileAttributesW looks at a link itself, so one leading nowhere is found too.
bool name_taken(const char* path) {
    const std::wstring name = wide_from_utf8(path);
    return !name.empty() && GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}
