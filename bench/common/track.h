// A full-length music track for the benchmarks: four minutes of a changing chord
// with some noise, so the encoder has real work, written as an MP3 by lame.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace track_detail {

constexpr int RATE = 44100;

inline void put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace track_detail

// False when lame is missing or failed.
inline bool make_music_track(const std::string& mp3, int seconds = 240) {
    using track_detail::put;
    using track_detail::RATE;
    const std::string wav = mp3 + ".wav";
    std::ofstream out(wav, std::ios::binary);
    const uint32_t data_bytes = static_cast<uint32_t>(RATE) * seconds * 4;
    out.write("RIFF", 4);
    put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 2, 2);
    put(out, RATE, 4);
    put(out, RATE * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data_bytes, 4);
    uint32_t noise = 1;
    for (int i = 0; i < RATE * seconds; i++) {
        const double t = static_cast<double>(i) / RATE;
        const double root = 110.0 * std::pow(2.0, (i / (RATE / 2)) % 12 / 12.0);
        noise = noise * 1664525u + 1013904223u;
        const double sample = 0.3 * std::sin(2 * M_PI * root * t) +
                              0.2 * std::sin(2 * M_PI * root * 1.5 * t) +
                              0.05 * (static_cast<double>(noise >> 16) / 32768.0 - 1.0);
        const auto value = static_cast<int16_t>(sample * 32767);
        put(out, static_cast<uint16_t>(value), 2);
        put(out, static_cast<uint16_t>(value), 2);
    }
    out.close();
    const std::string command = "lame --quiet -b 192 '" + wav + "' '" + mp3 + "'";
    const bool made = std::system(command.c_str()) == 0;
    std::remove(wav.c_str());
    return made;
}
