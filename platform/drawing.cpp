// Blending, clipping, colours and rectangles, the state every drawing call shares.
#include <algorithm>

#include "platform/kit_state.h"
#include "platform/record.h"

namespace {

SDL_BlendMode blend_for_mode(bool transparent) {
    switch (kit.blend_mode) {
        case BLEND_ALPHA: return SDL_BLENDMODE_BLEND;
        case BLEND_ADD: return SDL_BLENDMODE_ADD;
        default: return transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    }
}

Uint8 blend_alpha() {
    return kit.blend_mode == BLEND_NONE ? 255 : static_cast<Uint8>(kit.blend_amount);
}

// Outline and fill both follow the half-open corners: x1..x2-1, y1..y2-1.
// Corners far off the screen are brought to just past its edges, which shows
// the same and keeps sizes within the int range and exact as floats in SDL.
SDL_Rect corners_to_rect(int x1, int y1, int x2, int y2) {
    const auto near_x = [](int x) { return std::clamp(x, -1, CANVAS_W + 1); };
    const auto near_y = [](int y) { return std::clamp(y, -1, CANVAS_H + 1); };
    x1 = near_x(x1);
    x2 = near_x(x2);
    y1 = near_y(y1);
    y2 = near_y(y2);
    return SDL_Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

}  // namespace

void apply_texture_blend(SDL_Texture* texture, bool transparent) {
    SDL_SetTextureBlendMode(texture, blend_for_mode(transparent));
    SDL_SetTextureAlphaMod(texture, blend_alpha());
}

bool clip_is_empty() {
    return kit.clip.w <= 0 || kit.clip.h <= 0;
}

void set_blend_mode(int mode, int amount) {
    amount = std::clamp(amount, 0, 255);
    record("set_blend_mode", "mode", mode, "amount", amount);
    kit.blend_mode = mode == BLEND_ALPHA || mode == BLEND_ADD ? mode : BLEND_NONE;
    kit.blend_amount = amount;
}

void set_clip_rect(int x1, int y1, int x2, int y2) {
    record("set_clip_rect", "x1", x1, "y1", y1, "x2", x2, "y2", y2);
    // The asked corners cut to the screen (the lake sets 65 clips a frame, so
    // this stays cheap also when nothing is drawn).
    const int left = std::clamp(std::min(x1, x2), 0, CANVAS_W);
    const int right = std::clamp(std::max(x1, x2), 0, CANVAS_W);
    const int top = std::clamp(std::min(y1, y2), 0, CANVAS_H);
    const int bottom = std::clamp(std::max(y1, y2), 0, CANVAS_H);
    kit.clip =
        left < right && top < bottom ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{0, 0, 0, 0};
    apply_clip();
}

// The renderer forgets a clip of zero size, so an empty clip is kept by the kit
// and every drawing call checks it.
void apply_clip() {
    if (kit.renderer == nullptr || clip_is_empty()) return;
    SDL_RenderSetClipRect(kit.renderer, &kit.clip);
}

uint32_t make_colour(int r, int g, int b) {
    return static_cast<uint32_t>(std::clamp(r, 0, 255)) << 16 |
           static_cast<uint32_t>(std::clamp(g, 0, 255)) << 8 | static_cast<uint32_t>(std::clamp(b, 0, 255));
}

SDL_Color colour_to_sdl(uint32_t colour) {
    return SDL_Color{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                     static_cast<Uint8>(colour), 255};
}

void draw_rect(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    record("draw_rect", "x1", x1, "y1", y1, "x2", x2, "y2", y2, "colour", colour, "filled", filled);
    if (!canvas_active() || clip_is_empty()) return;
    const SDL_Color c = colour_to_sdl(colour);
    SDL_SetRenderDrawBlendMode(kit.renderer, blend_for_mode(false));
    SDL_SetRenderDrawColor(kit.renderer, c.r, c.g, c.b, blend_alpha());
    const SDL_Rect rect = corners_to_rect(x1, y1, x2, y2);
    if (filled != 0) {
        SDL_RenderFillRect(kit.renderer, &rect);
    } else {
        SDL_RenderDrawRect(kit.renderer, &rect);
    }
}
