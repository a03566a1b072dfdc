// The kit's own state, shared by its files (never included outside platform/).
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/kit.h"

constexpr int CANVAS_W = 640;
constexpr int CANVAS_H = 480;

// Handles of each kind start at their own base, so a sound handle given to a
// drawing call is as unknown as any other stray number.
constexpr int IMAGE_HANDLE_BASE = 0x100000;
constexpr int SOUND_HANDLE_BASE = 0x200000;
constexpr int FONT_HANDLE_BASE = 0x300000;
constexpr int HANDLE_RANGE = 0x100000;

// The most bytes an asset file may have: many times the largest picture, effect
// or track of the game. A larger file is treated as missing.
constexpr uint64_t ASSET_FILE_LIMIT = uint64_t{32} << 20;

// A file's bytes, read whole at load (or only its head when that is all that
// is needed). Whole files live in the byte arena until kit_end.
class FileBytes {
   public:
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    void clear();
    // Reads path (at most limit bytes when limit is not 0); false when it is no
    // regular file, is empty or larger than ASSET_FILE_LIMIT, or cannot be read.
    bool read(const char* path, size_t limit);

   private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    std::unique_ptr<uint8_t[]> owned_;  // a head, or a file the arena had no room for
};
void release_byte_arena();

// For a path that leaves the working directory ("../Graph/..."), the same file
// in an installed game's pack, which stands in for the folder above; "" from a
// source folder or for a path that would lead out of the pack.
std::string installed_pack_path(const char* path);

// The bytes of one picture file, decoded into textures on first use.
struct PictureFile {
    FileBytes bytes;
    SDL_Texture* with_alpha;  // drawn with transparency on
    SDL_Texture* opaque;      // drawn with transparency off (alpha ignored)
    int w, h;
    bool has_alpha;
    bool decoded;
    bool broken;  // the bytes did not decode; drawn as nothing
    // The textures' pixels again, [0] opaque and [1] with alpha, decoded on
    // first need for stretching on the software renderer.
    SDL_Surface* stretch_pixels[2];
};

// What a picture handle names: a whole file or one cell of it.
struct Picture {
    int file;
    SDL_Rect cell;  // w == 0: the whole picture
};

// A picture stretched whole to one size on the software renderer, kept while
// it is drawn again and again (the lake's columns, frame after frame).
struct StretchedCopy {
    int file = -1;
    int kind = 0;
    SDL_Rect part = {};
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    uint64_t last_use = 0;
};
constexpr int STRETCHED_COPIES = 8;

struct KitState {
    KitBackend backend = KIT_WINDOW;  // the game itself never selects one
    KitCanvas canvas = CANVAS_NONE;
    bool running = false;

    // Settings made before kit_init.
    char window_title[256] = "";
    int icon_id = 0;
    bool windowed = false;
    bool run_in_background = false;

    SDL_Window* window = nullptr;
    SDL_Surface* canvas_surface = nullptr;  // the offscreen back buffer
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* back_buffer = nullptr;  // the window's 640 x 480 render target
    bool software_renderer = false;      // SDL's software renderer draws (offscreen, or a window without GPU)
    StretchedCopy stretched_copies[STRETCHED_COPIES];
    uint64_t stretch_uses = 0;
    bool drawing = false;  // drawing calls reach the renderer

    int blend_mode = BLEND_NONE;
    int blend_amount = 255;
    SDL_Rect clip = {0, 0, CANVAS_W, CANVAS_H};

    std::vector<PictureFile> picture_files;
    std::vector<Picture> pictures;

    HeldInput held = {};
    int32_t pad_mask = 0;  // read_pad's answer, worked out when input changes

    KitRecorder recorder = nullptr;
    void* recorder_context = nullptr;

    KitLoadReport load_report = {};
};

extern KitState kit;

// Whether drawing calls must reach the renderer at all.
inline bool canvas_active() {
    return kit.drawing;
}

// The picture a handle names, or nullptr.
Picture* find_picture(int handle);

// The longest side a picture may have: every picture of the game is at most
// 640 x 480, and a larger one is treated as missing rather than decoded.
constexpr int64_t PICTURE_SIDE_LIMIT = 4096;
// Whether the header of a PNG, JPEG or BMP file gives a size of at most
// PICTURE_SIDE_LIMIT each way (false when it gives none).
bool picture_size_allowed(const FileBytes& bytes);

// A picture file's bytes decoded as ARGB (has_alpha: the file had alpha or a
// colour key), and that picture without its alpha channel; nullptr on failure.
SDL_Surface* decode_picture(const FileBytes& bytes, bool* has_alpha);
SDL_Surface* without_alpha(SDL_Surface* argb);

// Draws part of a picture file stretched onto target, on the software renderer,
// when that is worth doing by hand: a stretch past the back buffer, made once
// and kept. False when the renderer should draw it itself.
bool draw_stretched_part(PictureFile& file, const SDL_Rect& part, bool transparent, const SDL_Rect& target);
void free_stretched_copies();

// Counts a missing or unusable file for kit_load_report.
void count_missing_file(const char* path, bool is_sound);

// Renderer state every drawing call starts from: blending and the colour key.
void apply_clip();
SDL_Color colour_to_sdl(uint32_t colour);
void apply_texture_blend(SDL_Texture* texture, bool transparent);
bool clip_is_empty();

void start_clock();

// Parts of start-up and shut-down kept in the files that own them.
void free_pictures();
void free_fonts();
void free_sounds();
int open_audio();
void close_audio();
void close_pads();

// The window backend.
int open_window();
void close_window();
int create_back_buffer();
void present_window();
int pump_window_events();

// Fills kit.held from the keyboard and pad, and works out the pad mask.
void refresh_pad_mask();
void update_pads();
void read_window_input();
