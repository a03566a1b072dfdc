#include "app/startup.h"

#include <string>

#include "core/assets.h"
#include "core/scene_reset.h"
#include "platform/kit.h"

void start_game() {
    const int splash = load_image((std::string(GRAPH_DIR) + SPLASH_FILE).c_str());
    draw_image_rotated(320, 240, 1.0, 0.0, splash, 0, 0);
    // The loading font is made once for this text and never used again.
    const int loading_font = create_font("ＭＳ 明朝", 36, 24, FONT_DEFAULT);
    draw_text_format(400, 400, make_colour(255, 255, 255), loading_font, "ロード中");
    present_frame();

    load_assets();
    reset_scene();
}
