// The per-button hold counters and their key bindings. Every screen reads the
// counters only: 1 means pressed this frame, above 0 held, 0 released.
#pragma once

// Writes all twelve bindings with their defaults. Called once at start-up.
void set_default_bindings();

// Once per frame, before the scene handler: one counter per binding, in the
// fixed order of the Button enumeration.
void update_hold_counters();

// A direction or menu key that acts when pressed and again on every frame
// after it has been held for 24.
inline bool pressed_or_repeating(int hold) { return hold == 1 || hold > 24; }
