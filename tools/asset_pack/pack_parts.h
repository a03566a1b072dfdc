// The pack's three parts, each with a version of its own that changes only
// with the sources that shape it: the pictures, the sounds, and the stage
// previews (the game's rooms drawn from the pictures).
#pragma once

#include <array>
#include <string>

enum PackPart { PART_PICTURES, PART_SOUNDS, PART_PREVIEWS, PART_COUNT };
constexpr PackPart PACK_PARTS[] = {PART_PICTURES, PART_SOUNDS, PART_PREVIEWS};

// Which parts a step is about, by PackPart.
using PartChoice = std::array<bool, PART_COUNT>;

// "pictures", "sounds", "previews": the part's name in the manifest.
const char* part_name(PackPart part);
const char* part_version(PackPart part);

// The part a pack file belongs to, by its path within the pack ("Sound/x.mp3").
PackPart part_of_file(const std::string& path);
