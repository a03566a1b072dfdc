// Faces on Windows, where there is no fontconfig: the IPA fonts shipped in the
// fonts folder beside the game first, then the Japanese faces Windows brings.
#include <windows.h>

#include <initializer_list>

#include "platform/system.h"
#include "platform/wide_text_windows.h"

namespace {

std::string first_file(std::initializer_list<std::wstring> paths) {
    for (const std::wstring& path : paths) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            return utf8_from_wide(path);
        }
    }
    return {};
}

// The folder holding the running program, with a trailing backslash.
std::wstring program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring system_fonts_folder() {
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(windows, length) + L"\\Fonts\\";
}

}  // namespace

std::string face_file(const std::string&, bool mincho) {
    const std::wstring bundled = program_folder() + L"fonts\\";
    const std::wstring system = system_fonts_folder();
    if (mincho) return first_file({bundled + L"ipam.ttf", system + L"msmincho.ttc", system + L"yumin.ttf"});
    return first_file(
        {bundled + L"ipag.ttf", system + L"msgothic.ttc", system + L"YuGothM.ttc", system + L"meiryo.ttc"});
}
