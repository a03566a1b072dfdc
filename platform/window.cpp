// The window backend: window, full screen, scaling the back buffer into it,
// window events, the icon and the start-up question.
#include <cstdio>

#include "platform/kit_state.h"

int open_window() {
    std::fprintf(stderr, "nuika: no window backend yet\n");
    return -1;
}
void close_window() {}
int create_back_buffer() {
    return -1;
}
void present_window() {}
int pump_window_events() {
    return -1;
}
int ask_yes_no(const char*, const char*) {
    return -1;
}
