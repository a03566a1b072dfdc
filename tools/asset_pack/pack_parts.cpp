/*
 * Maps each pack part to its manifest name and version through arrays indexed by PackPart, and
 * sorts a pack file into a part by its path prefix.
 */
#include "tools/asset_pack/pack_parts.h"

#include "pack_version.h"

const char* part_name(PackPart part) {
    static constexpr const char* NAMES[PART_COUNT] = {"pictures", "sounds", "previews"};
    return NAMES[part];
}

const char* part_version(PackPart part) {
    static constexpr const char* VERSIONS[PART_COUNT] = {PICTURES_VERSION, SOUNDS_VERSION, PREVIEWS_VERSION};
    return VERSIONS[part];
}

PackPart part_of_file(const std::string& path) {
    // rfind from position 0 is a prefix test; any path under neither prefix, such as
    // "Graph/x.png", counts as pictures.
    if (path.rfind("Sound/", 0) == 0) return PART_SOUNDS;
    if (path.rfind("Graph/スナップ/", 0) == 0) return PART_PREVIEWS;
    return PART_PICTURES;
}
