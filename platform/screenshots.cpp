// Pictures of the back buffer, written as BMP or PNG files.
#include <SDL2/SDL_image.h>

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

}  // namespace

int save_screen_bmp(int x1, int y1, int x2, int y2, const char* path) {
    record("save_screen_bmp", "x1", x1, "y1", y1, "x2", x2, "y2", y2, "path", path);
    const SDL_Rect screen = {0, 0, CANVAS_W, CANVAS_H};
    const SDL_Rect asked = {x1, y1, x2 - x1, y2 - y1};
    SDL_Rect region;
    if (!kit.running || path == nullptr || !SDL_IntersectRect(&screen, &asked, &region)) return -1;
    SDL_Surface* picture = copy_back_buffer(region);
    if (picture == nullptr) return -1;
    const int result = SDL_SaveBMP(picture, path) == 0 ? 0 : -1;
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
