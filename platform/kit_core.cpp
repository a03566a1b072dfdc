// Start-up, shut-down, settings and the frame operations of both backends.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/kit_state.h"
#include "platform/record.h"

// The single instance that every platform file shares through kit_state.h.
KitState kit;

namespace {

// The offscreen back buffer: a plain surface the software renderer draws into.
int open_canvas() {
    // An existing renderer is reused, so a repeat call does nothing, as does a call after the
    // window backend has made its renderer.
    if (kit.renderer != nullptr) return 0;
    kit.canvas_surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (kit.canvas_surface == nullptr) return -1;
    kit.renderer = SDL_CreateSoftwareRenderer(kit.canvas_surface);
    if (kit.renderer == nullptr) return -1;
    // Recorded so the rest of the kit can tell that pixels come from SDL's software renderer.
    kit.software_renderer = true;
    // Starts the canvas black, as clear_screen would.
    SDL_SetRenderDrawColor(kit.renderer, 0, 0, 0, 255);
    SDL_RenderClear(kit.renderer);
    return 0;
}

void update_drawing() {
    // Off whenever the kit is stopped or has no renderer. The window always draws, and the
    // offscreen backend draws only with CANVAS_DRAW, so CANVAS_NONE keeps drawing calls away from
    // the renderer.
    kit.drawing =
        kit.running && kit.renderer != nullptr && (kit.backend == KIT_WINDOW || kit.canvas == CANVAS_DRAW);
}

}  // namespace

void kit_select_backend(KitBackend backend, KitCanvas canvas) {
    // The offscreen canvas may be switched on while running (tests and tools
    // that want real pixels after start-up); the backend itself may not.
    if (kit.running && backend != kit.backend) return;
    kit.backend = backend;
    kit.canvas = canvas;
    // Before kit_init, only the choice is stored and kit_init opens the canvas. While running, the
    // canvas is opened here, and on failure it falls back to CANVAS_NONE so drawing stays off.
    if (kit.running && canvas == CANVAS_DRAW && open_canvas() != 0) {
        std::fprintf(stderr, "nuika: cannot make the offscreen canvas: %s\n", SDL_GetError());
        kit.canvas = CANVAS_NONE;
    }
    update_drawing();
}

void set_window_title(const char* text) {
    if (text == nullptr) text = "";
    // Cut to the buffer's 255 characters. It is applied at once only when the window already
    // exists.
    std::snprintf(kit.window_title, sizeof kit.window_title, "%s", text);
    if (kit.window != nullptr) SDL_SetWindowTitle(kit.window, kit.window_title);
}

void set_window_icon(int id) {
    kit.icon_id = id;
}
void set_windowed(int flag) {
    kit.windowed = flag != 0;
}
// The kit keeps no log either way.
void set_log_output(int) {}
void set_run_in_background(int flag) {
    kit.run_in_background = flag != 0;
}

int kit_init() {
    // A second call while running changes nothing.
    if (kit.running) return 0;
    start_clock();
    // Per-run state is reset before any step that can fail, so a retry after a failure starts
    // clean.
    kit.load_report = {};
    kit.held = {};
    kit.pad_mask = 0;
    kit.blend_mode = BLEND_NONE;
    kit.blend_amount = 255;
    kit.clip = {0, 0, CANVAS_W, CANVAS_H};
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "nuika: cannot start the font engine: %s\n", TTF_GetError());
        return -1;
    }
    if (kit.backend == KIT_WINDOW) {
        if (open_window() != 0) {
            // Undoes TTF_Init, so a failed start leaves the font engine stopped and running false.
            TTF_Quit();
            return -1;
        }
        open_audio();
    } else if (kit.canvas == CANVAS_DRAW && open_canvas() != 0) {
        std::fprintf(stderr, "nuika: cannot make the offscreen canvas: %s\n", SDL_GetError());
        TTF_Quit();
        return -1;
    }
    // Set only after every step has succeeded; update_drawing reads it.
    kit.running = true;
    update_drawing();
    return 0;
}

void kit_end() {
    if (!kit.running) return;
    // Fonts, sounds and pictures are freed before the renderer and window, and SDL_Quit comes
    // last.
    free_fonts();
    free_sounds();
    free_pictures();
    close_audio();
    close_pads();
    // A renderer destroyed while drawing into a texture leaks part of it.
    if (kit.back_buffer != nullptr) {
        SDL_SetRenderTarget(kit.renderer, nullptr);
        SDL_DestroyTexture(kit.back_buffer);
        kit.back_buffer = nullptr;
    }
    if (kit.renderer != nullptr) SDL_DestroyRenderer(kit.renderer);
    kit.renderer = nullptr;
    kit.software_renderer = false;
    if (kit.canvas_surface != nullptr) SDL_FreeSurface(kit.canvas_surface);
    kit.canvas_surface = nullptr;
    close_window();
    release_byte_arena();
    TTF_Quit();
    SDL_Quit();
    kit.running = false;
    // running is now false, so drawing turns off.
    update_drawing();
}

int use_back_buffer() {
    if (!kit.running) return -1;
    if (kit.backend == KIT_WINDOW) return create_back_buffer();
    return 0;
}

int clear_screen() {
    // Recorded before the checks, so the recorder sees the call even when the kit is stopped or
    // not drawing; present_frame does the same.
    record("clear_screen");
    if (!kit.running) return -1;
    if (!canvas_active()) return 0;
    SDL_SetRenderDrawColor(kit.renderer, 0, 0, 0, 255);
    return SDL_RenderClear(kit.renderer) == 0 ? 0 : -1;
}

int present_frame() {
    record("present_frame");
    if (!kit.running) return -1;
    if (kit.backend == KIT_WINDOW) present_window();
    return 0;
}

int process_messages() {
    // The offscreen backend has no events and never reports a close, even when the kit is stopped.
    if (kit.backend == KIT_OFFSCREEN) return 0;
    if (!kit.running) return -1;
    return pump_window_events();
}

void kit_set_recorder(KitRecorder recorder, void* context) {
    kit.recorder = recorder;
    kit.recorder_context = context;
}

const KitLoadReport& kit_load_report() {
    return kit.load_report;
}

void count_missing_file(const char* path, bool is_sound) {
    KitLoadReport& report = kit.load_report;
    const int missing = report.images_missing + report.sounds_missing;
    // The slot is the number of files already missing. After two pictures and one sound, the next
    // path goes to slot 3; from the fifth file on, only the counts grow. Paths are cut to 255
    // characters.
    if (missing < 4) std::snprintf(report.first_missing[missing], sizeof report.first_missing[0], "%s", path);
    if (is_sound) {
        report.sounds_missing++;
    } else {
        report.images_missing++;
    }
}
