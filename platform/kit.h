// The game kit: the only door between the game and the machine (window, drawing,
// pictures, sounds, input, fonts, clock, random numbers). Game code includes this
// header and never SDL's. Handles are plain ints; 0 or any unknown value is
// ignored by every operation, so a missing picture or sound simply stays absent.
#pragma once

#include <cstdint>

// ---- Start-up and shut-down -------------------------------------------------

// Which machine the kit drives. WINDOW is the real game; OFFSCREEN renders into a
// 640 x 480 surface with SDL's software renderer and takes its input from
// kit_set_held_input (the runner, tests and tools use it).
enum KitBackend { KIT_WINDOW, KIT_OFFSCREEN };

// What the offscreen backend does with drawing calls. NONE skips all drawing cost
// (the fast simulation mode); DRAW renders into the surface.
enum KitCanvas { CANVAS_NONE, CANVAS_DRAW };

void kit_select_backend(KitBackend backend, KitCanvas canvas);

void set_window_title(const char* text);
void set_window_icon(int id);
void set_windowed(int flag);           // 1: windowed, 0: full screen (the default)
void set_log_output(int flag);         // 0: the kit keeps no log
void set_run_in_background(int flag);  // 1: keep running while unfocused

// The modal start-up question. Returns 1 for Yes, 0 for No, -1 when no box
// could be shown.
int ask_yes_no(const char* caption, const char* text);

// Where the game keeps its files. Run from a source folder, the game stays in
// the folder it was started in. Installed, it makes the player's game folder
// ($XDG_DATA_HOME/nuika, by default ~/.local/share/nuika) with nuika/, Graph/,
// Sound/ and スクリーンショット/ and enters nuika/; pictures and sounds missing
// from Graph/ and Sound/ there are read from the installed pack. 0 on success,
// -1 (one line on stderr says why) when that folder cannot be made or would lie
// inside the installation.
int kit_enter_game_folder();

int kit_init();  // 0 on success, -1 on failure (one line on stderr says why)
void kit_end();  // frees everything the kit holds

// ---- Frame --------------------------------------------------------------------

int use_back_buffer();   // 0 on success, -1 on failure
int clear_screen();      // clear the back buffer to black; non-zero on failure
int present_frame();     // show the back buffer, scaled into the window
int process_messages();  // non-zero: the window was closed or the kit failed

// ---- Clock, waiting and random numbers ---------------------------------------

// Monotonic milliseconds since kit_init, wrapping within 31 bits (after 24.8 days).
int now_ms();
// Waits precisely until ms milliseconds have passed since the now_ms() value
// start_ms (counted across a wrap); returns at once if they already have.
void wait_until_elapsed(int start_ms, int ms);
void seed_random(uint32_t seed);
int random_int(int max);  // uniform 0..max inclusive; the same sequence everywhere

// ---- Pictures -----------------------------------------------------------------

int load_image(const char* path);  // PNG, JPEG or BMP; 0 when it cannot be read
// Cuts a picture into count cells of cell_w x cell_h, left to right, top row
// first, writing one handle per cell. Returns 0, or -1 when the file is missing.
int load_image_cells(const char* path, int count, int across, int down, int cell_w, int cell_h, int* handles);

// transparent 1 draws with the picture's alpha (a picture without one comes out
// whole); 0 ignores alpha and draws every pixel.
void draw_image(int x, int y, int img, int transparent);
// About the centre; only mirror == 1 flips left to right.
void draw_image_rotated(int cx, int cy, double scale, double angle, int img, int transparent, int mirror);
// Stretched onto the corners top-left, top-right, bottom-right, bottom-left.
void draw_image_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int img,
                     int transparent);
void draw_rect(int x1, int y1, int x2, int y2, uint32_t colour, int filled);

enum BlendMode { BLEND_NONE = 0, BLEND_ALPHA = 1, BLEND_ADD = 2 };
void set_blend_mode(int mode, int amount);           // amount clamped to 0..255; holds until changed
void set_clip_rect(int x1, int y1, int x2, int y2);  // (0, 0, 640, 480) restores
uint32_t make_colour(int r, int g, int b);

// ---- Text ---------------------------------------------------------------------

enum FontType { FONT_DEFAULT = -1, FONT_ANTIALIASED_EDGE = 3 };
// face: a face name ("ＭＳ 明朝" finds an installed mincho face) or nullptr for the
// kit's default (gothic) face.
int create_font(const char* face, int size, int thickness, int type);
void draw_text_format(int x, int y, uint32_t colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void set_default_font_size(int size);
void draw_text_default(int x, int y, const char* text, uint32_t colour, uint32_t edge_colour);
void draw_text_format_default(int x, int y, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// ---- Sound --------------------------------------------------------------------

enum PlayMode { PLAY_ONCE = 1, PLAY_LOOP = 3 };
int load_sound(const char* path);  // MP3 or WAV; 0 when it cannot be read
void play_sound(int snd, int mode, int from_start);
void stop_sound(int snd);
void set_sound_volume(int volume, int snd);  // 0..255

// ---- Input --------------------------------------------------------------------

// Button mask bits of read_pad.
enum PadBit : int32_t {
    PAD_DOWN = 0x0001,
    PAD_LEFT = 0x0002,
    PAD_RIGHT = 0x0004,
    PAD_UP = 0x0008,
    PAD_BUTTON_1 = 0x0010,  // Z
    PAD_BUTTON_2 = 0x0020,  // X
    PAD_BUTTON_3 = 0x0040,  // C
    PAD_BUTTON_4 = 0x0080,  // A
    PAD_BUTTON_5 = 0x0100,  // S
    PAD_BUTTON_6 = 0x0200,  // D
    PAD_BUTTON_7 = 0x0400,  // Q
    PAD_BUTTON_8 = 0x0800,  // W
};

int32_t read_pad();                     // held buttons of the keyboard and the first pad
void read_keyboard(uint8_t keys[256]);  // 1 per held key, by DirectInput key code

// DirectInput key codes the game names, laid out as the keyboard's rows.
// clang-format off
enum KeyCode : uint8_t {
    KEY_1 = 0x02, KEY_2 = 0x03, KEY_3 = 0x04, KEY_4 = 0x05, KEY_5 = 0x06,
    KEY_6 = 0x07, KEY_7 = 0x08, KEY_8 = 0x09, KEY_9 = 0x0A, KEY_0 = 0x0B,
    KEY_Q = 0x10, KEY_W = 0x11, KEY_E = 0x12, KEY_R = 0x13, KEY_T = 0x14,
    KEY_Y = 0x15, KEY_U = 0x16, KEY_I = 0x17, KEY_O = 0x18, KEY_P = 0x19,
    KEY_A = 0x1E, KEY_S = 0x1F, KEY_D = 0x20, KEY_F = 0x21, KEY_G = 0x22,
    KEY_H = 0x23, KEY_J = 0x24, KEY_K = 0x25, KEY_L = 0x26,
    KEY_Z = 0x2C, KEY_X = 0x2D, KEY_C = 0x2E, KEY_V = 0x2F, KEY_B = 0x30,
    KEY_N = 0x31, KEY_M = 0x32,
    KEY_NUMPAD8 = 0x48, KEY_NUMPAD4 = 0x4B, KEY_NUMPAD6 = 0x4D, KEY_NUMPAD2 = 0x50,
    KEY_UP = 0xC8, KEY_LEFT = 0xCB, KEY_RIGHT = 0xCD, KEY_DOWN = 0xD0,
};
// clang-format on

// What is held this frame, as the offscreen backend is told it (the runner's
// script). The window backend fills the same record from SDL every frame.
struct HeldInput {
    uint8_t keys[256];    // by DirectInput key code
    int32_t pad_buttons;  // bit n-1 set: pad button n (1..8)
    int32_t pad_dirs;     // PAD_DOWN | PAD_LEFT | PAD_RIGHT | PAD_UP of the pad
};
void kit_set_held_input(const HeldInput& input);

// ---- Screenshots and pictures for tools ----------------------------------------

// Writes the region as a new BMP file: 0 on success, 1 when the name is
// already taken (by anything, a link included: nothing is written over), -1
// on failure, which leaves no file behind.
int save_screen_bmp(int x1, int y1, int x2, int y2, const char* path);
int save_screen_png(const char* path);  // the whole back buffer; 0 on success

// ---- Recording every kit call (tests and the runner's draw log) ----------------

// While a recorder is set, every output call (drawing, text, blending, clipping,
// sounds, presenting, screenshots, random numbers) is reported with its
// arguments as one JSON object without the surrounding braces, e.g.
// "op":"draw_rect","x1":0,"y1":0,"x2":640,"y2":480,"colour":0,"filled":1
// Text operations report the text after formatting as "text"; random_int adds
// its "result"; amounts and volumes are reported as clamped.
using KitRecorder = void (*)(const char* json_fields, void* context);
void kit_set_recorder(KitRecorder recorder, void* context);

// How many picture and sound loads found no usable file since kit_init, and the
// first few paths, for the start-up report.
struct KitLoadReport {
    int images_missing;
    int sounds_missing;
    char first_missing[4][256];
};
const KitLoadReport& kit_load_report();
