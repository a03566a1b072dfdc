// The key configuration screen: the six game buttons reassigned among the six
// editable actions by swapping.
#pragma once

#include <cstdint>

void key_config_screen();

// What a line shows for a binding mask: the keyboard letter and the pad button
// number of its highest set bit, Z 1 for 0x0010 up to D 6 for 0x0200. A mask
// whose highest bit is none of those six (only a foreign save file gives one)
// shows '?' and 0.
char binding_letter(int32_t mask);
int binding_button_number(int32_t mask);
