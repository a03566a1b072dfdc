// nuika-sound-pack DIR: writes the pack's music and sound effects into DIR, for trying by hand.
#include <chrono>
#include <cstdio>
#include <string>

#include "tools/sound_pack/sound_pack.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nuika-sound-pack DIR\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::string error;
    if (!write_sound_pack(argv[1], &error)) {
        std::fprintf(stderr, "nuika-sound-pack: %s\n", error.c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote the sound pack into %s in %.1f s\n", argv[1], seconds);
    return 0;
}
