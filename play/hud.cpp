/*
 * Draws the play HUD over a darkened strip at the bottom of the screen and formats frame counts
 * for display. draw_hud draws the strip first, then the cursors (only in cursor mode), the cards
 * with their remaining counts, the element icon, the orbs still needed and the time. time_pads
 * turns world.play_time into the three padded fields that its format string expects.
 */
#include "play/hud.h"

#include <cstring>

#include "core/assets.h"
#include "platform/kit.h"
#include "play/nuika.h"
#include "core/world.h"

namespace {

// Card k is centred at x = 87 + 50k, y = 445, so the eight card centres run from 87 to 437; its
// remaining count is drawn 7 pixels left of that centre.
constexpr int32_t CARD_LEFT = 87;
constexpr int32_t CARD_SPACING = 50;
constexpr int32_t CARD_Y = 445;
constexpr double CHOSEN_CARD_SCALE = 1.1;

void pad(char* text, int32_t value) {
    // Writes "0" for any value up to 9 and an empty string otherwise, and both fit the two-char
    // field.
    std::strcpy(text, value <= 9 ? "0" : "");
}

void draw_centred(int x, int y, double scale, int32_t picture) {
    draw_image_rotated(x, y, scale, 0.0, picture, 1, 0);
}

void draw_cursors() {
    const int32_t k = world.menu_cursor;
    if (k >= 0 && k < ITEM_BOX_COUNT) {
        const ItemBoxes& boxes = world.boxes;
        draw_centred(boxes.box_x[k] + boxes.box_w[k] / 2, boxes.box_y[k] + boxes.box_h[k] / 2, 1.0,
                     images.grass_cursor_image);
    }
    draw_centred(world.cursor_x + NUIKA_SIZE / 2, world.cursor_y + NUIKA_SIZE / 2, 1.0,
                 images.place_cursor_image);
}

// A dark strip under the play area, so the cards and panels read against it
// rather than against the scenery.
void draw_strip() {
    // Alpha 200 darkens the scenery without hiding it; going back to BLEND_NONE keeps everything
    // drawn after it opaque.
    set_blend_mode(BLEND_ALPHA, 200);
    draw_rect(0, 410, SCREEN_W, SCREEN_H, make_colour(10, 8, 24), 1);
    set_blend_mode(BLEND_NONE, 0);
}

}  // namespace

TimeDisplay time_pads(int32_t t) {
    TimeDisplay shown;
    shown.minutes = t / 3600;
    // Example t = 3725: minutes 1, seconds 62 % 60 = 2, counter 6146 % 99 = 8, shown as 01:02:08.
    shown.seconds = (t / 60) % 60;
    // 1.65 x 60 = 99: the counter goes round about once a second.
    shown.counter = static_cast<int32_t>(static_cast<int64_t>(t * 1.65) % 99);
    pad(shown.pad1, shown.minutes);
    pad(shown.pad2, shown.seconds);
    pad(shown.pad3, shown.counter);
    return shown;
}

void draw_hud() {
    const uint32_t black = make_colour(0, 0, 0);
    draw_strip();
    if (world.play_state == PLAY_CURSOR) draw_cursors();
    for (int32_t k = 0; k < NUIKA_KIND_COUNT; k++) {
        // The card the menu cursor points at is drawn 10 percent larger.
        const double scale = k == world.menu_cursor ? CHOSEN_CARD_SCALE : 1.0;
        draw_centred(CARD_LEFT + CARD_SPACING * k, CARD_Y, scale, images.nuika_images[k][card_slot(k)]);
    }
    for (int32_t k = 0; k < NUIKA_KIND_COUNT; k++) {
        draw_text_format(80 + CARD_SPACING * k, 440, black, fonts.font_main, "%d",
                         world.nuika_stock[k] - world.placed_count[k]);
    }
    draw_centred(550, 444, 1.0, images.time_label_image);
    const int32_t element = world.player_element;
    const bool has_element =
        element == ELEMENT_FIRE || element == ELEMENT_THUNDER || element == ELEMENT_WATER;
    // Any value other than the three elements shows the ELEMENT_NONE icon.
    draw_centred(32, 448, 1.0, images.element_icons[has_element ? element : ELEMENT_NONE]);
    draw_text_format(500, 430, black, fonts.font_small, "解放玉残り %d",
                     world.orbs_required - world.orbs_collected);
    const TimeDisplay time = time_pads(world.play_time);
    draw_text_format(500, 450, black, fonts.font_small, "%s%d:%s%d:%s%d", time.pad1, time.minutes, time.pad2,
                     time.seconds, time.pad3, time.counter);
}
