// Stretched pictures on the software renderer. A stretch that reaches past the
// back buffer makes SDL scale the whole picture into a surface of its full size
// before clipping; a lake drawn as 64 clipped columns so scaled 64 full-screen
// pictures a frame. Here only the pixels inside the clip are made, with SDL's
// own nearest-pixel rule, and SDL blends them: the picture comes out the same.
#include <algorithm>

#include "platform/kit_state.h"

namespace {

constexpr int MAX_STRETCH = 0xFFFF;  // SDL scales nothing larger; neither do we

enum PixelKind { PIXELS_OPAQUE = 0, PIXELS_ALPHA = 1 };

constexpr Uint32 FORMAT_OF_KIND[2] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888};

// The same pixels as the texture drawn: alpha-less only where the file has
// alpha and it is drawn opaque (a file without alpha has one texture).
PixelKind kind_drawn(const PictureFile& file, bool transparent) {
    return !transparent && file.has_alpha ? PIXELS_OPAQUE : PIXELS_ALPHA;
}

SDL_Surface* stretch_pixels(PictureFile& file, PixelKind kind) {
    SDL_Surface*& pixels = file.stretch_pixels[kind];
    if (pixels != nullptr) return pixels;
    bool has_alpha = false;
    SDL_Surface* argb = decode_picture(file.bytes, &has_alpha);
    if (argb == nullptr || kind == PIXELS_ALPHA) return pixels = argb;
    pixels = without_alpha(argb);
    SDL_FreeSurface(argb);
    return pixels;
}

SDL_Texture* scratch(PixelKind kind) {
    SDL_Texture*& texture = kit.stretch_scratch[kind];
    if (texture == nullptr) {
        texture = SDL_CreateTexture(kit.renderer, FORMAT_OF_KIND[kind], SDL_TEXTUREACCESS_STREAMING, CANVAS_W,
                                    CANVAS_H);
    }
    return texture;
}

bool inside_back_buffer(const SDL_Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= CANVAS_W && rect.y + rect.h <= CANVAS_H;
}

// Pixel i of n stretched from m: SDL steps through the source in 16.16 fixed
// point from half a step in, wrapping as its counters do.
Uint32 source_index(Uint32 step, int i) {
    return (step / 2 + static_cast<Uint32>(i) * step) >> 16;
}

}  // namespace

bool draw_stretched_part(PictureFile& file, const SDL_Rect& part, bool transparent, const SDL_Rect& target) {
    // Inside the back buffer SDL scales only what the clip shows; unscaled or
    // smoothed pictures it copies itself.
    if (!kit.software_renderer || inside_back_buffer(target)) return false;
    if (target.w == part.w && target.h == part.h) return false;
    if (target.w <= 0 || target.h <= 0 || target.w > MAX_STRETCH || target.h > MAX_STRETCH) return false;
    const PixelKind kind = kind_drawn(file, transparent);
    SDL_Texture* drawn = kind == PIXELS_OPAQUE ? file.opaque : file.with_alpha;
    SDL_ScaleMode scale_mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(drawn, &scale_mode) != 0 || scale_mode != SDL_ScaleModeNearest) return false;

    SDL_Rect visible;
    if (!SDL_IntersectRect(&target, &kit.clip, &visible)) return true;  // nothing of it shows
    SDL_Surface* source = stretch_pixels(file, kind);
    SDL_Texture* texture = scratch(kind);
    if (source == nullptr || texture == nullptr) return false;

    const SDL_Rect made = {0, 0, visible.w, visible.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &made, &pixels, &pitch) != 0) return false;
    const Uint32 step_x = (static_cast<Uint32>(part.w) << 16) / static_cast<Uint32>(target.w);
    const Uint32 step_y = (static_cast<Uint32>(part.h) << 16) / static_cast<Uint32>(target.h);
    const int first_x = visible.x - target.x;
    const int first_y = visible.y - target.y;
    for (int y = 0; y < visible.h; y++) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                           (part.y + source_index(step_y, first_y + y)) *
                                                               static_cast<size_t>(source->pitch)) +
                           part.x;
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * static_cast<size_t>(pitch));
        for (int x = 0; x < visible.w; x++) to[x] = from[source_index(step_x, first_x + x)];
    }
    SDL_UnlockTexture(texture);
    apply_texture_blend(texture, transparent);
    SDL_RenderCopy(kit.renderer, texture, &made, &visible);
    return true;
}

void free_stretch_scratch() {
    for (SDL_Texture*& texture : kit.stretch_scratch) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}
