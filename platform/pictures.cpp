// Pictures: loaded as file bytes, decoded into textures the first time they are
// drawn (start-up reads files but decodes nothing), and drawn three ways.
#include <SDL2/SDL_image.h>

#include <cmath>

#include "platform/kit_state.h"
#include "platform/record.h"

namespace {

constexpr double DEGREES_PER_RADIAN = 180.0 / M_PI;

// Only the first bytes are looked at here; a truncated file is found out when
// it is first drawn and then simply stays invisible.
bool looks_like_picture(const FileBytes& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return false;
    const bool known = IMG_isPNG(rw) || IMG_isJPG(rw) || IMG_isBMP(rw);
    SDL_RWclose(rw);
    return known;
}

// Index of a new picture file holding path's bytes, or -1 (counted as missing).
int add_picture_file(const char* path) {
    PictureFile file = {};
    if (path == nullptr || !file.bytes.read(path, 0) || !looks_like_picture(file.bytes)) {
        count_missing_file(path != nullptr ? path : "", false);
        return -1;
    }
    kit.picture_files.push_back(std::move(file));
    return static_cast<int>(kit.picture_files.size()) - 1;
}

int add_picture(int file, SDL_Rect cell) {
    kit.pictures.push_back(Picture{file, cell});
    return IMAGE_HANDLE_BASE + static_cast<int>(kit.pictures.size()) - 1;
}

void decode(PictureFile& file) {
    file.decoded = true;
    bool has_alpha = false;
    SDL_Surface* argb = decode_picture(file.bytes, &has_alpha);
    if (argb == nullptr) {
        file.broken = true;
        return;
    }
    file.has_alpha = has_alpha;
    file.w = argb->w;
    file.h = argb->h;
    file.with_alpha = SDL_CreateTextureFromSurface(kit.renderer, argb);
    if (file.has_alpha) {
        SDL_Surface* xrgb = without_alpha(argb);
        if (xrgb != nullptr) file.opaque = SDL_CreateTextureFromSurface(kit.renderer, xrgb);
        SDL_FreeSurface(xrgb);
    } else {
        file.opaque = file.with_alpha;
    }
    SDL_FreeSurface(argb);
    if (file.with_alpha == nullptr || file.opaque == nullptr) file.broken = true;
}

// What a drawing call needs: the texture to draw with its blending set, and
// the part of it that the handle names.
struct DrawSource {
    PictureFile* file;
    SDL_Texture* texture;
    SDL_Rect part;
};

bool prepare_source(int img, int transparent, DrawSource& source) {
    if (!canvas_active() || clip_is_empty()) return false;
    const Picture* picture = find_picture(img);
    if (picture == nullptr) return false;
    PictureFile& file = kit.picture_files[picture->file];
    if (!file.decoded) decode(file);
    if (file.broken) return false;
    source.file = &file;
    source.texture = transparent != 0 ? file.with_alpha : file.opaque;
    source.part = picture->cell.w > 0 ? picture->cell : SDL_Rect{0, 0, file.w, file.h};
    apply_texture_blend(source.texture, transparent != 0);
    return true;
}

// Pictures drawn at their own size stay crisp; scaled ones are filtered
// linearly, so a burst or glow grown five times shows no blocks.
void smooth_when_scaled(const DrawSource& source, bool scaled) {
    SDL_SetTextureScaleMode(source.texture, scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// The rectangle of corners in order, axis-aligned and not turned or mirrored
// (and of a size an int holds).
bool upright_rect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, SDL_Rect& rect) {
    if (x1 != x4 || x2 != x3 || y1 != y2 || y3 != y4) return false;
    const int64_t w = int64_t{x2} - x1;
    const int64_t h = int64_t{y4} - y1;
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) return false;
    rect = SDL_Rect{x1, y1, static_cast<int>(w), static_cast<int>(h)};
    return true;
}

}  // namespace

SDL_Surface* decode_picture(const FileBytes& bytes, bool* has_alpha) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (loaded == nullptr) return nullptr;
    *has_alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || SDL_HasColorKey(loaded);
    // ARGB turns a colour key into alpha.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

SDL_Surface* without_alpha(SDL_Surface* argb) {
    return SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB888, 0);
}

Picture* find_picture(int handle) {
    const int index = handle - IMAGE_HANDLE_BASE;
    if (index < 0 || index >= static_cast<int>(kit.pictures.size())) return nullptr;
    return &kit.pictures[index];
}

int load_image(const char* path) {
    const int file = add_picture_file(path);
    if (file < 0) return 0;
    return add_picture(file, SDL_Rect{0, 0, 0, 0});
}

int load_image_cells(const char* path, int count, int across, int down, int cell_w, int cell_h,
                     int* handles) {
    if (handles == nullptr || count <= 0 || across <= 0 || down <= 0 || cell_w <= 0 || cell_h <= 0) return -1;
    const int file = add_picture_file(path);
    for (int i = 0; i < count; i++) {
        handles[i] =
            file < 0 ? 0
                     : add_picture(file, SDL_Rect{i % across * cell_w, i / across * cell_h, cell_w, cell_h});
    }
    return file < 0 ? -1 : 0;
}

void free_pictures() {
    for (PictureFile& file : kit.picture_files) {
        if (file.opaque != file.with_alpha && file.opaque != nullptr) SDL_DestroyTexture(file.opaque);
        if (file.with_alpha != nullptr) SDL_DestroyTexture(file.with_alpha);
        for (SDL_Surface* pixels : file.stretch_pixels) SDL_FreeSurface(pixels);
    }
    free_stretched_copies();
    kit.picture_files.clear();
    kit.pictures.clear();
}

void draw_image(int x, int y, int img, int transparent) {
    record("draw_image", "x", x, "y", y, "img", img, "transparent", transparent);
    DrawSource source;
    if (!prepare_source(img, transparent, source)) return;
    smooth_when_scaled(source, false);
    const SDL_Rect target = {x, y, source.part.w, source.part.h};
    SDL_RenderCopy(kit.renderer, source.texture, &source.part, &target);
}

void draw_image_rotated(int cx, int cy, double scale, double angle, int img, int transparent, int mirror) {
    record("draw_image_rotated", "cx", cx, "cy", cy, "scale", scale, "angle", angle, "img", img,
           "transparent", transparent, "mirror", mirror);
    DrawSource source;
    if (!prepare_source(img, transparent, source)) return;
    if (!std::isfinite(scale) || !std::isfinite(angle)) return;
    smooth_when_scaled(source, scale != 1.0);
    const auto w = static_cast<float>(source.part.w * scale);
    const auto h = static_cast<float>(source.part.h * scale);
    const SDL_FRect target = {static_cast<float>(cx) - w / 2, static_cast<float>(cy) - h / 2, w, h};
    // Only exactly 1 mirrors; other non-zero values are drawn as they are.
    const SDL_RendererFlip flip = mirror == 1 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_RenderCopyExF(kit.renderer, source.texture, &source.part, &target, angle * DEGREES_PER_RADIAN,
                      nullptr, flip);
}

void draw_image_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int img,
                     int transparent) {
    record("draw_image_quad", "x1", x1, "y1", y1, "x2", x2, "y2", y2, "x3", x3, "y3", y3, "x4", x4, "y4", y4,
           "img", img, "transparent", transparent);
    DrawSource source;
    if (!prepare_source(img, transparent, source)) return;
    SDL_Rect rect;
    const bool upright = upright_rect(x1, y1, x2, y2, x3, y3, x4, y4, rect);
    smooth_when_scaled(source, !upright || rect.w != source.part.w || rect.h != source.part.h);
    if (upright && draw_stretched_part(*source.file, source.part, transparent != 0, rect)) return;
    int texture_w = 0;
    int texture_h = 0;
    SDL_QueryTexture(source.texture, nullptr, nullptr, &texture_w, &texture_h);
    const float u1 = static_cast<float>(source.part.x) / texture_w;
    const float v1 = static_cast<float>(source.part.y) / texture_h;
    const float u2 = static_cast<float>(source.part.x + source.part.w) / texture_w;
    const float v2 = static_cast<float>(source.part.y + source.part.h) / texture_h;
    // The blend amount goes in the corner colours; geometry ignores alpha mod.
    Uint8 alpha = 255;
    SDL_GetTextureAlphaMod(source.texture, &alpha);
    const SDL_Color tint = {255, 255, 255, alpha};
    const SDL_Vertex corners[4] = {
        {{static_cast<float>(x1), static_cast<float>(y1)}, tint, {u1, v1}},
        {{static_cast<float>(x2), static_cast<float>(y2)}, tint, {u2, v1}},
        {{static_cast<float>(x3), static_cast<float>(y3)}, tint, {u2, v2}},
        {{static_cast<float>(x4), static_cast<float>(y4)}, tint, {u1, v2}},
    };
    static constexpr int TRIANGLES[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(kit.renderer, source.texture, corners, 4, TRIANGLES, 6);
}
