// nuika-sound-pack DIR [FILE...]: writes the pack's music and sound effects into DIR, for
// trying by hand; with file names, only those (one after another, on this thread).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sound_pack/pack_files.h"
#include "tools/sound_pack/sound_pack.h"

namespace {

bool write_named(const std::string& dir, const std::string& name, std::string* error) {
    for (int i = 0; i < sound_pack::pack_file_count(); ++i) {
        if (name != sound_pack::pack_file_name(i)) continue;
        std::vector<uint8_t> bytes;
        return sound_pack::make_pack_file(i, &bytes, error) &&
               sound_pack::write_pack_file(dir + "/" + name, bytes, error);
    }
    *error = name + ": not a file of the pack";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: nuika-sound-pack DIR [FILE...]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::string error;
    bool ok = argc == 2 ? write_sound_pack(argv[1], &error) : true;
    for (int a = 2; ok && a < argc; ++a) ok = write_named(argv[1], argv[a], &error);
    if (!ok) {
        std::fprintf(stderr, "nuika-sound-pack: %s\n", error.c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote the sound pack into %s in %.1f s\n", argv[1], seconds);
    return 0;
}
