// Stretched pictures on the software renderer. A stretch that reaches past the
// back buffer makes SDL scale the whole picture into a surface of its full size
// before clipping; a lake drawn as 64 clipped columns so scaled 64 full-screen
// pictures a frame. Here a stretch is made once, by SDL's own linear filtering
// (stretched pictures are always smoothed), and kept; SDL copies the part
// inside the clip and blends it: the picture comes out the same.
#include <vector>

#include "platform/kit_state.h"

namespace {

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

// Where one axis of a stretch samples: SDL's first position and step, in 16.16.
struct LinearAxis {
    int source_size;
    int64_t start;
    int64_t step;

    LinearAxis(int source, int target) : source_size(source), step((int64_t{source} << 16) / target) {
        start = (step + 1) / 2 - (1 << 15);
    }

    LinearTap tap(int i) const {
        if (source_size < 2) return {0, 0, 0};
        const int64_t position = start + step * i;
        if (position < 0) return {0, 1, 0};
        const int index = static_cast<int>(position >> 16);
        if (index > source_size - 2) return {source_size - 2, source_size - 1, WEIGHT_ONE};
        return {index, index + 1, static_cast<Uint32>(position >> (16 - WEIGHT_BITS)) & (WEIGHT_ONE - 1)};
    }
};

// Channels spread two to a 64-bit word, 32 bits apart, so both weighings keep
// their fraction bits: blue and red, then green and alpha.
struct Spread {
    uint64_t blue_red;
    uint64_t green_alpha;
};

Spread spread(Uint32 p) {
    return {(p & 0xFF) | uint64_t{p >> 16 & 0xFF} << 32, (p >> 8 & 0xFF) | uint64_t{p >> 24} << 32};
}

uint64_t weigh(uint64_t first, uint64_t second, Uint32 weight) {
    return first * (WEIGHT_ONE - weight) + second * weight;
}

const Uint32* source_row(const SDL_Surface* source, const SDL_Rect& part, int row) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                           (part.y + row) * static_cast<size_t>(source->pitch)) +
           part.x;
}

// The stretch of part to w x h, written into pixels. Each row mixes the source
// columns it needs vertically once, keeping the fraction bits, then mixes those
// horizontally and rounds down once, as SDL's SSE code does.
void stretch_linear(const SDL_Surface* source, const SDL_Rect& part, int w, int h, Uint8* pixels, int pitch) {
    static std::vector<LinearTap> columns;
    static std::vector<Spread> mixed;
    columns.resize(static_cast<size_t>(w));
    const LinearAxis across_axis(part.w, w);
    const LinearAxis down_axis(part.h, h);
    for (int x = 0; x < w; x++) columns[x] = across_axis.tap(x);
    mixed.resize(static_cast<size_t>(part.w));
    constexpr uint64_t LANES = 0x000000FF000000FFull;
    for (int y = 0; y < h; y++) {
        const LinearTap down = down_axis.tap(y);
        const Uint32* upper = source_row(source, part, down.first);
        const Uint32* lower = source_row(source, part, down.second);
        for (int j = 0; j < part.w; j++) {
            const Spread a = spread(upper[j]), b = spread(lower[j]);
            mixed[j] = {weigh(a.blue_red, b.blue_red, down.weight),
                               weigh(a.green_alpha, b.green_alpha, down.weight)};
        }
        auto* to = reinterpret_cast<Uint32*>(pixels + y * static_cast<size_t>(pitch));
        for (int x = 0; x < w; x++) {
            const LinearTap& across = columns[x];
            const Spread& a = mixed[across.first];
            const Spread& b = mixed[across.second];
            const uint64_t blue_red = weigh(a.blue_red, b.blue_red, across.weight) >> (2 * WEIGHT_BITS) & LANES;
            const uint64_t green_alpha =
                weigh(a.green_alpha, b.green_alpha, across.weight) >> (2 * WEIGHT_BITS) & LANES;
            to[x] = static_cast<Uint32>(blue_red | blue_red >> 16 | green_alpha << 8 | green_alpha >> 8);
        }
    }
}

// Stretches are kept whole, the least recently used making way within a budget
// of pixels: the lake draws its 64 columns from seven sizes, so after its first
// frames a column is a plain copy. Larger stretches SDL makes itself.
constexpr int64_t LARGEST_COPY = 2 * int64_t{CANVAS_W} * CANVAS_H;
constexpr int64_t COPIES_BUDGET = 8 * int64_t{CANVAS_W} * CANVAS_H;

int64_t pixels_kept() {
    int64_t total = 0;
    for (const StretchedCopy& copy : kit.stretched_copies) total += int64_t{copy.w} * copy.h;
    return total;
}

void forget(StretchedCopy& copy) {
    if (copy.texture != nullptr) SDL_DestroyTexture(copy.texture);
    copy = {};
}

// The copy to replace: an empty one or the least recently used, after making
// room for `pixels` more.
StretchedCopy& make_room(int64_t pixels) {
    const auto oldest = [] {
        StretchedCopy* found = nullptr;
        for (StretchedCopy& copy : kit.stretched_copies) {
            if (copy.texture != nullptr && (found == nullptr || copy.last_use < found->last_use)) found = &copy;
        }
        return found;
    };
    while (pixels_kept() + pixels > COPIES_BUDGET) forget(*oldest());
    for (StretchedCopy& copy : kit.stretched_copies) {
        if (copy.texture == nullptr) return copy;
    }
    StretchedCopy& replaced = *oldest();
    forget(replaced);
    return replaced;
}

SDL_Texture* stretched_copy(PictureFile& file, PixelKind kind, const SDL_Rect& part, const SDL_Rect& target) {
    const int index = static_cast<int>(&file - kit.picture_files.data());
    for (StretchedCopy& copy : kit.stretched_copies) {
        if (copy.texture != nullptr && copy.file == index && copy.kind == kind &&
            SDL_RectEquals(&copy.part, &part) && copy.w == target.w && copy.h == target.h) {
            copy.last_use = ++kit.stretch_uses;
            return copy.texture;
        }
    }
    SDL_Surface* source = stretch_pixels(file, kind);
    if (source == nullptr) return nullptr;
    StretchedCopy& copy = make_room(int64_t{target.w} * target.h);
    SDL_Texture* texture =
        SDL_CreateTexture(kit.renderer, FORMAT_OF_KIND[kind], SDL_TEXTUREACCESS_STREAMING, target.w, target.h);
    if (texture == nullptr) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    stretch_linear(source, part, target.w, target.h, static_cast<Uint8*>(pixels), pitch);
    SDL_UnlockTexture(texture);
    copy = {index, kind, part, target.w, target.h, texture, ++kit.stretch_uses};
    return texture;
}

}  // namespace

bool draw_stretched_part(PictureFile& file, const SDL_Rect& part, bool transparent, const SDL_Rect& target) {
    // Inside the back buffer SDL scales only what the clip shows; unscaled
    // pictures it copies itself.
    if (!kit.software_renderer || inside_back_buffer(target)) return false;
    if (target.w == part.w && target.h == part.h) return false;
    if (target.w <= 0 || target.h <= 0 || int64_t{target.w} * target.h > LARGEST_COPY) return false;
    const PixelKind kind = kind_drawn(file, transparent);
    SDL_Texture* drawn = kind == PIXELS_OPAQUE ? file.opaque : file.with_alpha;
    SDL_ScaleMode scale_mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(drawn, &scale_mode) != 0 || scale_mode != SDL_ScaleModeLinear) return false;

    SDL_Rect visible;
    if (!SDL_IntersectRect(&target, &kit.clip, &visible)) return true;  // nothing of it shows
    SDL_Texture* copy = stretched_copy(file, kind, part, target);
    if (copy == nullptr) return false;
    const SDL_Rect shown = {visible.x - target.x, visible.y - target.y, visible.w, visible.h};
    apply_texture_blend(copy, transparent);
    SDL_RenderCopy(kit.renderer, copy, &shown, &visible);
    return true;
}

void free_stretched_copies() {
    for (StretchedCopy& copy : kit.stretched_copies) forget(copy);
    kit.stretch_uses = 0;
}
