// Stretched pictures on the software renderer. A stretch that reaches past the
// back buffer makes SDL scale the whole picture into a surface of its full size
// before clipping; a lake drawn as 64 clipped columns so scaled 64 full-screen
// pictures a frame. Here only the pixels inside the clip are made, by SDL's own
// linear filtering (stretched pictures are always smoothed), and SDL blends
// them: the picture comes out the same.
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

// Linear filtering weighs two neighbouring source pixels in 128ths; SDL puts
// pixel centres half a pixel in and clamps at the edges.
constexpr int WEIGHT_BITS = 7;
constexpr Uint32 WEIGHT_ONE = 1u << WEIGHT_BITS;

struct LinearTap {
    int first;      // the left (upper) source pixel
    int second;     // its right (lower) neighbour
    Uint32 weight;  // of the second, 0..128
};

LinearTap linear_tap(int source_size, int target_size, int i) {
    if (source_size < 2) return {0, 0, 0};
    const int64_t step = (int64_t{source_size} << 16) / target_size;
    const int64_t position = (step + 1) / 2 - (1 << 15) + step * i;
    if (position < 0) return {0, 1, 0};
    const int index = static_cast<int>(position >> 16);
    if (index > source_size - 2) return {source_size - 2, source_size - 1, WEIGHT_ONE};
    return {index, index + 1, static_cast<Uint32>(position >> (16 - WEIGHT_BITS)) & (WEIGHT_ONE - 1)};
}

// Channels spread two to a 64-bit word, 32 bits apart, so both weighings keep
// their fraction bits: blue and red, then green and alpha.
struct Spread {
    uint64_t blue_red;
    uint64_t green_alpha;
};

Spread spread(Uint32 p) {
    return {(p & 0xFF) | uint64_t{p >> 16 & 0xFF} << 32, (p >> 8 & 0xFF) | uint64_t{p >> 24} << 32};
}

// The vertical mix keeps its fraction bits and the horizontal one rounds down
// once, as SDL's SSE code does.
uint64_t weigh(uint64_t top_left, uint64_t top_right, uint64_t bottom_left, uint64_t bottom_right,
               const LinearTap& across, const LinearTap& down) {
    const uint64_t left = top_left * (WEIGHT_ONE - down.weight) + bottom_left * down.weight;
    const uint64_t right = top_right * (WEIGHT_ONE - down.weight) + bottom_right * down.weight;
    return (left * (WEIGHT_ONE - across.weight) + right * across.weight) >> (2 * WEIGHT_BITS) &
           0x000000FF000000FFull;
}

Uint32 linear_pixel(const Uint32* upper, const Uint32* lower, const LinearTap& across, const LinearTap& down) {
    const Spread a = spread(upper[across.first]), b = spread(upper[across.second]);
    const Spread c = spread(lower[across.first]), d = spread(lower[across.second]);
    const uint64_t blue_red = weigh(a.blue_red, b.blue_red, c.blue_red, d.blue_red, across, down);
    const uint64_t green_alpha = weigh(a.green_alpha, b.green_alpha, c.green_alpha, d.green_alpha, across, down);
    return static_cast<Uint32>(blue_red | blue_red >> 16 | green_alpha << 8 | green_alpha >> 8);
}

const Uint32* source_row(const SDL_Surface* source, const SDL_Rect& part, int row) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                           (part.y + row) * static_cast<size_t>(source->pitch)) +
           part.x;
}

// The visible window (first_x, first_y, made.w x made.h) of the stretch of part
// to target, written into pixels.
void stretch_linear(const SDL_Surface* source, const SDL_Rect& part, const SDL_Rect& target, int first_x,
                    int first_y, const SDL_Rect& made, Uint8* pixels, int pitch) {
    static LinearTap columns[CANVAS_W];
    for (int x = 0; x < made.w; x++) columns[x] = linear_tap(part.w, target.w, first_x + x);
    for (int y = 0; y < made.h; y++) {
        const LinearTap down = linear_tap(part.h, target.h, first_y + y);
        const Uint32* upper = source_row(source, part, down.first);
        const Uint32* lower = source_row(source, part, down.second);
        auto* to = reinterpret_cast<Uint32*>(pixels + y * static_cast<size_t>(pitch));
        for (int x = 0; x < made.w; x++) to[x] = linear_pixel(upper, lower, columns[x], down);
    }
}

}  // namespace

bool draw_stretched_part(PictureFile& file, const SDL_Rect& part, bool transparent, const SDL_Rect& target) {
    // Inside the back buffer SDL scales only what the clip shows; unscaled
    // pictures it copies itself.
    if (!kit.software_renderer || inside_back_buffer(target)) return false;
    if (target.w == part.w && target.h == part.h) return false;
    if (target.w <= 0 || target.h <= 0 || target.w > MAX_STRETCH || target.h > MAX_STRETCH) return false;
    const PixelKind kind = kind_drawn(file, transparent);
    SDL_Texture* drawn = kind == PIXELS_OPAQUE ? file.opaque : file.with_alpha;
    SDL_ScaleMode scale_mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(drawn, &scale_mode) != 0 || scale_mode != SDL_ScaleModeLinear) return false;

    SDL_Rect visible;
    if (!SDL_IntersectRect(&target, &kit.clip, &visible)) return true;  // nothing of it shows
    SDL_Surface* source = stretch_pixels(file, kind);
    SDL_Texture* texture = scratch(kind);
    if (source == nullptr || texture == nullptr) return false;

    const SDL_Rect made = {0, 0, visible.w, visible.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &made, &pixels, &pitch) != 0) return false;
    stretch_linear(source, part, target, visible.x - target.x, visible.y - target.y, made,
                   static_cast<Uint8*>(pixels), pitch);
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
