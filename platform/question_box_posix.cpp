// The start-up question in SDL's own message box, the desktop's where it can.
#include <SDL2/SDL.h>

#include "platform/kit.h"

// Returns 1 for yes, 0 for no, and -1 when the box cannot be shown or gives any other answer.
int ask_yes_no(const char* caption, const char* text) {
    // The ids are what SDL hands back: Return picks yes (1), Escape picks no (0).
    static constexpr SDL_MessageBoxButtonData BUTTONS[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "はい (Yes)"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "いいえ (No)"},
    };
    // The button count of 2 must match the entries in BUTTONS.
    const SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
        nullptr,
        caption != nullptr ? caption : "",
        text != nullptr ? text : "",
        2,
        BUTTONS,
        nullptr,
    };
    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return -1;
    return answer == 1 ? 1 : answer == 0 ? 0 : -1;
}
