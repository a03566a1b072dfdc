// Pictures of the back buffer, written as BMP or PNG files.
#include <SDL2/SDL_image.h>

#include <vector>

#include "platform/files.h"
#include "platform/kit_state.h"
#include "platform/record.h"

namespace {

// The region of the back buffer as an opaque surface; black where nothing is
// drawn (the offscreen backend without a canvas).
SDL_Surface* copy_back_buffer(const SDL_Rect& region) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, region.w, region.h, 32, SDL_PIXELFORMAT_RGB888);
    if (picture == nullptr) return nullptr;
    SDL_FillRect(picture, nullptr, 0);
    if (canvas_active() && SDL_RenderReadPixels(kit.renderer, &region, SDL_PIXELFORMAT_RGB888,
                                                picture->pixels, picture->pitch) != 0) {
        SDL_FreeSurface(picture);
        return nullptr;
    }
    return picture;
}

// The picture as a BMP file in memory, written only as a new file of its own,
// so a planted link or someone else's file is never written over.
int write_new_bmp(SDL_Surface* picture, const char* path) {
    // Room for the largest header SDL writes and four bytes a pixel.
    std::vector<uint8_t> bytes(1024 + static_cast<size_t>(picture->w) * picture->h * 4);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return NEW_FILE_FAILED;
    const bool encoded = SDL_SaveBMP_RW(picture, rw, 0) == 0;
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (!encoded || size <= 0) return NEW_FILE_FAILED;
    return create_new_file(path, bytes.data(), static_cast<size_t>(size));
}

}  // namespace

int save_screen_bmp(int x1, int y1, int x2, int y2, const char* path) {
    record("save_screen_bmp", "x1", x1, "y1", y1, "x2", x2, "y2", y2, "path", path);
    const SDL_Rect screen = {0, 0, CANVAS_W, CANVAS_H};
    const SDL_Rect asked = {x1, y1, x2 - x1, y2 - y1};
    SDL_Rect region;
    if (!kit.running || path == nullptr || !SDL_IntersectRect(&screen, &asked, &region)) return -1;
    SDL_Surface* picture = copy_back_buffer(region);
    if (picture == nullptr) return -1;
    const int result = write_new_bmp(picture, path);
    SDL_FreeSurface(picture);
    return result;
}

int save_screen_png(const char* path) {
    record("save_screen_png", "path", path);
    if (!kit.running || path == nullptr) return -1;
    SDL_Surface* picture = copy_back_buffer(SDL_Rect{0, 0, CANVAS_W, CANVAS_H});
    if (picture == nullptr) return -1;
    const int result = IMG_SavePNG(picture, path) == 0 ? 0 : -1;
    SDL_FreeSurface(picture);
    return result;
}
