// The two ending sequences: timed slides fading in and out over their music,
// fast-forwarded while cancel is held, then back to the title.
#pragma once

void ending_scene();

// How strongly a slide is drawn u ticks into its 300: rising over the first 85
// ticks, full until 200, falling until 285. The kit clamps it to 0..255.
int slide_fade(int u);
