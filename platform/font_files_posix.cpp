// Faces found with fontconfig.
#include <fontconfig/fontconfig.h>

#include "platform/system.h"

namespace {

// Families tried in order; the generic last one accepts any face fontconfig offers.
const char* const MINCHO_FAMILIES[] = {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP", "serif"};
// The list used for an empty face and for a named face that cannot be found.
const char* const GOTHIC_FAMILIES[] = {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "sans-serif"};

// The file of family if fontconfig has it (or, for a generic family, its best
// Japanese match); empty otherwise.
std::string match_family(const char* family, bool generic) {
    std::string path;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* found_family = nullptr;
    FcChar8* file = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // A generic family starts as named and skips the check. Otherwise the match's family names
        // are compared case-insensitively, because FcFontMatch returns some face even when the
        // asked family is absent.
        bool named = generic;
        for (int i = 0; !named && FcPatternGetString(match, FC_FAMILY, i, &found_family) == FcResultMatch;
             i++) {
            named = FcStrCmpIgnoreCase(found_family, reinterpret_cast<const FcChar8*>(family)) == 0;
        }
        if (named) path = reinterpret_cast<const char*>(file);
    }
    // path already holds its own copy of the file name, which points into match, so match can be
    // freed here.
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

template <size_t N>
std::string first_installed(const char* const (&families)[N]) {
    for (size_t i = 0; i < N; i++) {
        // Only the last entry is generic: with four families that is i = 3.
        std::string path = match_family(families[i], i + 1 == N);
        if (!path.empty()) return path;
    }
    return {};
}

}  // namespace

std::string face_file(const std::string& face, bool mincho) {
    // Without a working fontconfig no face file is returned.
    if (!FcInit()) return {};
    if (face.empty()) return first_installed(GOTHIC_FAMILIES);
    // The mincho flag wins over any face name.
    if (mincho) return first_installed(MINCHO_FAMILIES);
    std::string path = match_family(face.c_str(), false);
    return path.empty() ? first_installed(GOTHIC_FAMILIES) : path;
}
