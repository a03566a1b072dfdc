// The window backend: the window, full screen, scaling the back buffer into
// it, window events and the icon.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kit_state.h"
#include "platform/system.h"

namespace {

// SDL falls back to these when it finds no display; the game must not run
// invisibly unless the player asked for one of them by name.
const char* const INVISIBLE_DRIVERS[] = {"offscreen", "dummy"};

bool named_in_environment(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked == nullptr) return false;
    const std::string list = asked;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool invisible_driver_unasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* invisible : INVISIBLE_DRIVERS) {
        if (driver != nullptr && SDL_strcasecmp(driver, invisible) == 0 && !named_in_environment(invisible)) {
            return true;
        }
    }
    return false;
}

// ---- The icon: a round token with two eyes, drawn here as we ship no resources.

constexpr int ICON_SIZE = 32;

void set_icon() {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, ICON_SIZE, ICON_SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    auto* pixels = static_cast<Uint32*>(icon->pixels);
    const int pitch = icon->pitch / 4;
    const double middle = (ICON_SIZE - 1) / 2.0;
    for (int y = 0; y < ICON_SIZE; y++) {
        for (int x = 0; x < ICON_SIZE; x++) {
            const double dx = x - middle;
            const double dy = y - middle;
            const double distance_squared = dx * dx + dy * dy;
            const bool eye = (std::abs(dx - 6) < 2.5 || std::abs(dx + 6) < 2.5) && std::abs(dy + 3) < 3.5;
            Uint32 colour = 0;                                               // outside: clear
            if (distance_squared < 15.5 * 15.5) colour = 0xFF5A2E1E;         // rim
            if (distance_squared < 13.5 * 13.5) colour = 0xFFF2A0B8;         // body
            if (distance_squared < 13.5 * 13.5 && eye) colour = 0xFF2A1A12;  // eyes
            pixels[y * pitch + x] = colour;
        }
    }
    SDL_SetWindowIcon(kit.window, icon);
    SDL_FreeSurface(icon);
}

// ---- Events ------------------------------------------------------------------------

bool is_full_screen() {
    return (SDL_GetWindowFlags(kit.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The pointer has no use in the game; it is hidden only where it would sit on the picture.
void show_pointer_if_windowed() {
    SDL_ShowCursor(is_full_screen() ? SDL_DISABLE : SDL_ENABLE);
}

void toggle_full_screen() {
    SDL_SetWindowFullscreen(kit.window, is_full_screen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    show_pointer_if_windowed();
}

// Handles one event; true when the window was closed.
bool handle_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0 &&
                event.key.repeat == 0) {
                toggle_full_screen();
            }
            return false;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: update_pads(); return false;
        default: return false;
    }
}

bool has_focus() {
    return (SDL_GetWindowFlags(kit.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// How large the 640 x 480 picture is drawn into an output of w x h: a whole
// multiple where one fits, so pixels stay sharp, else shrunk to fit; centred.
SDL_Rect letterbox(int w, int h, bool* whole_multiple) {
    const int whole = std::min(w / CANVAS_W, h / CANVAS_H);
    *whole_multiple = whole >= 1;
    int fit_w = CANVAS_W * whole;
    int fit_h = CANVAS_H * whole;
    if (whole < 1) {
        const double scale = std::min(static_cast<double>(w) / CANVAS_W, static_cast<double>(h) / CANVAS_H);
        fit_w = std::max(1, static_cast<int>(CANVAS_W * scale));
        fit_h = std::max(1, static_cast<int>(CANVAS_H * scale));
    }
    return SDL_Rect{(w - fit_w) / 2, (h - fit_h) / 2, fit_w, fit_h};
}

// Without a GPU, SDL's OpenGL renderer runs on Mesa's software rasterizer,
// which compiles its shaders at start-up (most of a second, some 60 MB) and
// draws no faster than SDL's own software renderer. That one then writes
// straight to the window rather than through an OpenGL texture.
SDL_Renderer* create_renderer() {
    if (!has_gpu_device()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Renderer* renderer =
            SDL_CreateRenderer(kit.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (renderer != nullptr) return renderer;
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);  // a video driver that has no plain window surface
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(kit.window, -1, SDL_RENDERER_TARGETTEXTURE);
    return renderer != nullptr ? renderer : SDL_CreateRenderer(kit.window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

int open_window() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "nuika: cannot open a window: %s\n", SDL_GetError());
        return -1;
    }
    if (invisible_driver_unasked()) {
        std::fprintf(stderr,
                     "nuika: no display found (SDL offered its invisible \"%s\" video driver; set "
                     "SDL_VIDEODRIVER=%s to run that way on purpose)\n",
                     SDL_GetCurrentVideoDriver(), SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return -1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no pad support is no reason to stop
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (kit.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    kit.window = SDL_CreateWindow(kit.window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, CANVAS_W,
                                  CANVAS_H, flags);
    if (kit.window != nullptr) kit.renderer = create_renderer();
    if (kit.renderer == nullptr) {
        std::fprintf(stderr, "nuika: cannot open a window: %s\n", SDL_GetError());
        close_window();
        return -1;
    }
    SDL_RendererInfo info;
    kit.software_renderer =
        SDL_GetRendererInfo(kit.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (kit.icon_id != 0) set_icon();
    show_pointer_if_windowed();
    update_pads();
    return 0;
}

void close_window() {
    if (kit.renderer != nullptr) SDL_DestroyRenderer(kit.renderer);
    kit.renderer = nullptr;
    if (kit.window != nullptr) SDL_DestroyWindow(kit.window);
    kit.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO);
}

int create_back_buffer() {
    if (kit.back_buffer == nullptr) {
        kit.back_buffer = SDL_CreateTexture(kit.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            CANVAS_W, CANVAS_H);
        if (kit.back_buffer == nullptr) return -1;
        SDL_SetTextureBlendMode(kit.back_buffer, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(kit.renderer, kit.back_buffer) != 0) return -1;
    SDL_SetRenderDrawColor(kit.renderer, 0, 0, 0, 255);
    SDL_RenderClear(kit.renderer);
    apply_clip();
    return 0;
}

void present_window() {
    if (kit.back_buffer == nullptr) return;
    SDL_SetRenderTarget(kit.renderer, nullptr);
    SDL_RenderSetClipRect(kit.renderer, nullptr);
    int w = CANVAS_W;
    int h = CANVAS_H;
    SDL_GetRendererOutputSize(kit.renderer, &w, &h);
    bool whole_multiple = true;
    const SDL_Rect target = letterbox(w, h, &whole_multiple);
    SDL_SetTextureScaleMode(kit.back_buffer, whole_multiple ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(kit.renderer, 0, 0, 0, 255);
    SDL_RenderClear(kit.renderer);
    SDL_RenderCopy(kit.renderer, kit.back_buffer, nullptr, &target);
    SDL_RenderPresent(kit.renderer);
    // Drawing goes on into the back buffer, which keeps what it held.
    SDL_SetRenderTarget(kit.renderer, kit.back_buffer);
    apply_clip();
}

int pump_window_events() {
    bool closed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) closed = handle_event(event) || closed;
    // Without leave to run in the background, the game waits for its focus.
    while (!closed && !kit.run_in_background && !has_focus()) {
        if (SDL_WaitEventTimeout(&event, 100)) closed = handle_event(event);
    }
    read_window_input();
    return closed ? 1 : 0;
}
