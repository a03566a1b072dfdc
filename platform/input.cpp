// Input: the held-input record, read_pad's mask, and filling the record from
// SDL's keyboard and the first game pad in the window backend.
#include <cstring>

#include "platform/kit_state.h"

namespace {

// Keys that set each read_pad bit.
struct PadKey {
    // DirectInput key code, used as the index into kit.held.keys.
    uint8_t key;
    int32_t bit;
};
// Several keys can set the same bit, such as an arrow and its numpad digit. refresh_pad_mask ORs
// them, so holding both gives the same mask as holding one.
constexpr PadKey PAD_KEYS[] = {
    {KEY_DOWN, PAD_DOWN},   {KEY_NUMPAD2, PAD_DOWN},   //
    {KEY_LEFT, PAD_LEFT},   {KEY_NUMPAD4, PAD_LEFT},   //
    {KEY_RIGHT, PAD_RIGHT}, {KEY_NUMPAD6, PAD_RIGHT},  //
    {KEY_UP, PAD_UP},       {KEY_NUMPAD8, PAD_UP},     //
    {KEY_Z, PAD_BUTTON_1},  {KEY_X, PAD_BUTTON_2},     //
    {KEY_C, PAD_BUTTON_3},  {KEY_A, PAD_BUTTON_4},     //
    {KEY_S, PAD_BUTTON_5},  {KEY_D, PAD_BUTTON_6},     //
    {KEY_Q, PAD_BUTTON_7},  {KEY_W, PAD_BUTTON_8},     //
};

constexpr int PAD_BUTTON_SHIFT = 4;  // pad button n sets bit 0x0008 << n
// Only pad buttons 1 to 8 (bits 0..7 of pad_buttons) reach the mask. Shifted by 4 they land on
// 0x10..0x800: pad_buttons 0x05 (buttons 1 and 3) becomes 0x50, which is PAD_BUTTON_1 |
// PAD_BUTTON_3.
constexpr int32_t PAD_BUTTONS_MASK = 0xFF;
// Keeps any other bits of pad_dirs out of the mask's button range.
constexpr int32_t PAD_DIRS_MASK = PAD_DOWN | PAD_LEFT | PAD_RIGHT | PAD_UP;

// SDL scancodes by DirectInput key code.
struct KeyName {
    // SDL's physical key position, which does not depend on the keyboard layout.
    SDL_Scancode scancode;
    uint8_t key;
};
// read_window_input walks this table, so an SDL key that is not listed here never shows up in
// held.keys or read_keyboard.
constexpr KeyName KEY_NAMES[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},      {SDL_SCANCODE_1, KEY_1},          {SDL_SCANCODE_2, KEY_2},
    {SDL_SCANCODE_3, KEY_3},          {SDL_SCANCODE_4, KEY_4},          {SDL_SCANCODE_5, KEY_5},
    {SDL_SCANCODE_6, KEY_6},          {SDL_SCANCODE_7, KEY_7},          {SDL_SCANCODE_8, KEY_8},
    {SDL_SCANCODE_9, KEY_9},          {SDL_SCANCODE_0, KEY_0},          {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},      {SDL_SCANCODE_BACKSPACE, 0x0E},   {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, KEY_Q},          {SDL_SCANCODE_W, KEY_W},          {SDL_SCANCODE_E, KEY_E},
    {SDL_SCANCODE_R, KEY_R},          {SDL_SCANCODE_T, KEY_T},          {SDL_SCANCODE_Y, KEY_Y},
    {SDL_SCANCODE_U, KEY_U},          {SDL_SCANCODE_I, KEY_I},          {SDL_SCANCODE_O, KEY_O},
    {SDL_SCANCODE_P, KEY_P},          {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},      {SDL_SCANCODE_LCTRL, 0x1D},       {SDL_SCANCODE_A, KEY_A},
    {SDL_SCANCODE_S, KEY_S},          {SDL_SCANCODE_D, KEY_D},          {SDL_SCANCODE_F, KEY_F},
    {SDL_SCANCODE_G, KEY_G},          {SDL_SCANCODE_H, KEY_H},          {SDL_SCANCODE_J, KEY_J},
    {SDL_SCANCODE_K, KEY_K},          {SDL_SCANCODE_L, KEY_L},          {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},  {SDL_SCANCODE_GRAVE, 0x29},       {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},   {SDL_SCANCODE_Z, KEY_Z},          {SDL_SCANCODE_X, KEY_X},
    {SDL_SCANCODE_C, KEY_C},          {SDL_SCANCODE_V, KEY_V},          {SDL_SCANCODE_B, KEY_B},
    {SDL_SCANCODE_N, KEY_N},          {SDL_SCANCODE_M, KEY_M},          {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},      {SDL_SCANCODE_SLASH, 0x35},       {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37}, {SDL_SCANCODE_LALT, 0x38},        {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},    {SDL_SCANCODE_F1, 0x3B},          {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},          {SDL_SCANCODE_F4, 0x3E},          {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},          {SDL_SCANCODE_F7, 0x41},          {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},          {SDL_SCANCODE_F10, 0x44},         {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},  {SDL_SCANCODE_KP_7, 0x47},        {SDL_SCANCODE_KP_8, KEY_NUMPAD8},
    {SDL_SCANCODE_KP_9, 0x49},        {SDL_SCANCODE_KP_MINUS, 0x4A},    {SDL_SCANCODE_KP_4, KEY_NUMPAD4},
    {SDL_SCANCODE_KP_5, 0x4C},        {SDL_SCANCODE_KP_6, KEY_NUMPAD6}, {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},        {SDL_SCANCODE_KP_2, KEY_NUMPAD2}, {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},        {SDL_SCANCODE_KP_PERIOD, 0x53},   {SDL_SCANCODE_F11, 0x57},
    {SDL_SCANCODE_F12, 0x58},         {SDL_SCANCODE_KP_ENTER, 0x9C},    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},   {SDL_SCANCODE_RALT, 0xB8},        {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, KEY_UP},        {SDL_SCANCODE_PAGEUP, 0xC9},      {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},  {SDL_SCANCODE_END, 0xCF},         {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},    {SDL_SCANCODE_INSERT, 0xD2},      {SDL_SCANCODE_DELETE, 0xD3},
};

// Game pad buttons 1 to 8.
constexpr SDL_GameControllerButton PAD_BUTTON_ORDER[8] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
};

// A third of the stick's travel; smaller pushes are drift, not intent.
constexpr int STICK_DEAD_ZONE = 10000;

// The open pad shared by update_pads, close_pads and read_window_input. While it is nullptr, only
// the keyboard feeds the mask.
SDL_GameController* first_pad = nullptr;

// D-pad buttons and the left stick both count. SDL axes run from -32768 to 32767 with y growing
// downward, so y = 20000 sets PAD_DOWN and y = 5000 sets nothing. The D-pad and the stick pushed
// opposite ways can set both bits. Called only when first_pad is open.
int32_t read_first_pad_dirs() {
    auto button = [](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(first_pad, b) != 0; };
    const int x = SDL_GameControllerGetAxis(first_pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(first_pad, SDL_CONTROLLER_AXIS_LEFTY);
    int32_t dirs = 0;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > STICK_DEAD_ZONE) dirs |= PAD_DOWN;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -STICK_DEAD_ZONE) dirs |= PAD_LEFT;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > STICK_DEAD_ZONE) dirs |= PAD_RIGHT;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -STICK_DEAD_ZONE) dirs |= PAD_UP;
    return dirs;
}

}  // namespace

// Recomputes the mask from kit.held alone, so it must run after every change to kit.held. Keyboard
// and pad bits are ORed, so either source holding a button sets it.
void refresh_pad_mask() {
    int32_t mask = 0;
    for (const PadKey& pad_key : PAD_KEYS) {
        if (kit.held.keys[pad_key.key] != 0) mask |= pad_key.bit;
    }
    mask |= (kit.held.pad_buttons & PAD_BUTTONS_MASK) << PAD_BUTTON_SHIFT;
    mask |= kit.held.pad_dirs & PAD_DIRS_MASK;
    kit.pad_mask = mask;
}

// Replaces the whole record, so anything not set in input counts as released.
void kit_set_held_input(const HeldInput& input) {
    kit.held = input;
    refresh_pad_mask();
}

// Only reads a stored value; the mask was worked out when the input last changed.
int32_t read_pad() {
    return kit.pad_mask;
}

// Each byte of the record comes out as 0 or 1, and a null buffer is ignored.
void read_keyboard(uint8_t keys[256]) {
    if (keys == nullptr) return;
    for (int i = 0; i < 256; i++) keys[i] = kit.held.keys[i] != 0 ? 1 : 0;
}

// Keeps the first pad open: the first one present when none is, and none when
// it has been unplugged.
void update_pads() {
    // An unplugged pad is closed first, so the same call can go on to open another one.
    if (first_pad != nullptr && !SDL_GameControllerGetAttached(first_pad)) close_pads();
    if (first_pad != nullptr) return;
    // Tries each game controller in turn and keeps the first one that opens; a device that fails
    // to open is skipped. If none opens, first_pad stays nullptr and the next call searches again.
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (!SDL_IsGameController(i)) continue;
        first_pad = SDL_GameControllerOpen(i);
        if (first_pad != nullptr) return;
    }
}

void close_pads() {
    // With no pad open this only resets the pointer, so kit_end can call it whether or not a pad
    // was found.
    if (first_pad != nullptr) SDL_GameControllerClose(first_pad);
    first_pad = nullptr;
}

void read_window_input() {
    // Starts from an all-zero record, so keys and buttons released since the last frame drop out.
    HeldInput held = {};
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (const KeyName& name : KEY_NAMES) {
        // The check against count keeps the lookup within the state array SDL reports.
        if (name.scancode < count && state[name.scancode] != 0) held.keys[name.key] = 1;
    }
    if (first_pad != nullptr) {
        for (int b = 0; b < 8; b++) {
            // Index b of PAD_BUTTON_ORDER sets bit b, which is pad button b+1 in HeldInput's
            // numbering.
            if (SDL_GameControllerGetButton(first_pad, PAD_BUTTON_ORDER[b]) != 0) held.pad_buttons |= 1 << b;
        }
        held.pad_dirs = read_first_pad_dirs();
    }
    // Goes through the same entry point that the offscreen backend's script uses, so read_pad
    // behaves the same under both backends.
    kit_set_held_input(held);
}
