/*
 * Plays the ending named by ending_kind from a tick counter, ending_timer. Each range of 300 ticks
 * is one slide, taken from GALLERY for ending 1 or from CREDITS for ending 2, and slide_fade gives
 * the alpha within the slide. ending_scene advances the counter and draws the slide for it; once
 * the counter passes 4000 it zeroes it and sends the scene back to the title. ending_clock counts
 * real frames apart from the timer, so ending 2 can run at half speed and be set back near its
 * end.
 */
#include "menus/ending.h"

#include "core/assets.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

constexpr int SLIDE_TICKS = 300;
constexpr int SLIDES_END = 3900;    // 13 slides; then only the dimming (ending 1) or nothing
constexpr int SEQUENCE_END = 4000;  // past this the title follows
// Alpha of the black rectangle laid over every gallery picture.
constexpr int DIMMING = 100;
constexpr int SECOND_ENDING = 2;
// Ending 2 is set back once, so its last portrait stays on screen longer.
constexpr int SET_BACK_HALF_CLOCK = 3500;
// In ending 2 the timer moves one tick per two frames, so at clock 7000 it stands near 3500 when
// nothing is fast-forwarded. 3400 lies in slide 11, the last portrait, which then plays again from
// 100 ticks in.
constexpr int SET_BACK_TO = 3400;

struct Caption {
    const char* text;
    int x;
    int y;
};

// Ending 1: a story picture with up to two captions, dimmed behind them.
struct GallerySlide {
    int story_image;
    Caption captions[2];
};

// Entry i shows from tick 300 i, so the picture without captions comes last, at ticks 3600 to
// 3899.
constexpr GallerySlide GALLERY[] = {
    {1, {{"ボス", 60, 60}, {"ペジョン", 60, 100}}},  // vua2
    {2, {{"グロウ", 360, 100}}},                     // vua3
    {3, {{"ヴェール", 60, 100}}},                    // vua4
    {4, {{"ガーゴイル", 360, 100}}},                 // vua5
    {5, {{"ナマリイヌ", 40, 100}}},                  // vua6
    {6, {{"オウセンカ", 60, 80}}},                   // vua7
    {7, {{"死神ゴッド", 60, 100}}},                  // vua8
    {8, {{"リタルジオ", 360, 100}}},                 // vua9
    {9, {{"ワタバチバチ", 60, 100}}},                // vua10
    {10, {{"コルフィゼータ", 60, 80}}},              // vua11
    {11, {{"ヨタサク", 60, 100}}},                   // vua12
    {12, {{"アガナサク", 60, 100}}},                 // vua12a
    {0, {}},                                         // vua1, without caption
};

enum SpriteFamily { SPRITE_NUIKA, SPRITE_ENEMY, SPRITE_HEROINE };

// A sprite of the credits: a catalogue row animated through `frames` slots from
// first_slot, seven ticks a frame (1: a single picture).
struct CreditSprite {
    int x;
    int y;
    SpriteFamily family;
    int row;
    int first_slot;
    int frames;
};

struct CreditText {
    const char* text;
    int y;
};

constexpr int NO_PORTRAIT = -1;

// Ending 2: a portrait of the heroine, sprites and names. Sprites stand on the
// side of the names, clear of the portrait; the bosses are shown smaller so
// that each keeps its own place on the screen.
struct CreditSlide {
    int portrait;
    int portrait_x;
    CreditSprite sprites[6];
    int text_x;
    CreditText texts[6];
    double sprite_scale = 1.0;
};

// Slide i covers ticks 300 i to 300 i + 299 of the half-speed timer. Unused sprite entries have
// frames 0 and unused texts a null text, and both are skipped when drawn.
constexpr CreditSlide CREDITS[] = {
    // The makers, beside vu with アシバ.
    {0, 440, {}, 60, {{"制作", 60}, {"ヌラリ工房", 100}, {"ハセロ", 140}}},
    // vu herself, walking.
    {1, 200, {{480, 430, SPRITE_HEROINE, HEROINE_PLAIN, 1, 3}}, 360, {{"登場キャラ", 60}, {"vu", 100}}},
    // The nuika.
    {2,
     440,
     {{60, 430, SPRITE_NUIKA, NUIKA_ASHIBA, 0, 1},
      {160, 430, SPRITE_NUIKA, NUIKA_GHOSTTAN, 0, 4},
      {260, 430, SPRITE_NUIKA, NUIKA_SUUJI, 0, 4}},
     60,
     {{"アシバ", 100}, {"ゴーストタン", 140}, {"スウジ", 180}}},
    {3,
     200,
     {{430, 430, SPRITE_NUIKA, NUIKA_GRAVIRU, 0, 4}, {530, 430, SPRITE_NUIKA, NUIKA_ROCK, 0, 1}},
     360,
     {{"グラビール", 100}, {"ロック", 140}}},
    {4,
     440,
     {{60, 430, SPRITE_NUIKA, NUIKA_FIREARU, 0, 4},
      {160, 430, SPRITE_NUIKA, NUIKA_BIRIGA, 0, 4},
      {260, 430, SPRITE_NUIKA, NUIKA_AMAMORI, 0, 4}},
     60,
     {{"ファイアール", 100}, {"ビリガー", 140}, {"アマモリ", 180}}},
    // The enemies.
    {5,
     200,
     {{380, 430, SPRITE_ENEMY, ENEMY_IKARUKENSHI, 0, 3},
      {480, 430, SPRITE_ENEMY, ENEMY_SHOTTON, 0, 1},
      {580, 430, SPRITE_ENEMY, ENEMY_UCHIAI, 0, 3}},
     360,
     {{"イカルケンシ", 100}, {"ショットン", 140}, {"ウチアイ", 180}}},
    {6,
     440,
     {{60, 430, SPRITE_ENEMY, ENEMY_KARYUU, 0, 1},
      {160, 430, SPRITE_ENEMY, ENEMY_KUMOPACHI, 0, 4},
      {260, 430, SPRITE_ENEMY, ENEMY_KORUFI, 0, 1}},
     60,
     {{"かりゅう", 100}, {"くもぱち", 140}, {"コルフィ", 180}}},
    {7,
     200,
     {{380, 430, SPRITE_ENEMY, ENEMY_HAGURUMAN, 0, 1},
      {480, 430, SPRITE_ENEMY, ENEMY_LAUNCHARD, 0, 1},
      {580, 430, SPRITE_ENEMY, ENEMY_HAKOMASTER, 0, 3}},
     360,
     {{"ハグルマン", 100}, {"ランチャード", 140}, {"ハコマスター", 180}}},
    // The bosses.
    {NO_PORTRAIT,
     0,
     {{60, 330, SPRITE_ENEMY, BOSS_PEJON, 0, 4},
      {160, 330, SPRITE_ENEMY, BOSS_GUROU, 0, 1},
      {260, 330, SPRITE_ENEMY, BOSS_VEIL, 0, 1},
      {360, 330, SPRITE_ENEMY, BOSS_GARGOYLE, 0, 1},
      {460, 330, SPRITE_ENEMY, BOSS_HAGANEINU, 0, 1},
      {560, 330, SPRITE_ENEMY, BOSS_OUSENKA, 0, 4}},
     60,
     {{"ペジョン", 40},
      {"グロウ", 80},
      {"ヴェール", 120},
      {"ガーゴイル", 160},
      {"ナマリイヌ", 200},
      {"オウセンカ", 240}},
     0.55},
    {NO_PORTRAIT,
     0,
     {{90, 330, SPRITE_ENEMY, BOSS_SHINIGAMI_GOD, 0, 4},
      {200, 330, SPRITE_ENEMY, BOSS_RITARUJIO, 0, 3},
      {340, 330, SPRITE_ENEMY, BOSS_WATABACHIBACHI, 0, 1},
      {500, 330, SPRITE_ENEMY, BOSS_KORUFI_ZETA, 0, 4}},
     360,
     {{"死神ゴッド", 40}, {"リタルジオ", 80}, {"ワタバチバチ", 120}, {"コルフィゼータ", 160}},
     0.5},
    {NO_PORTRAIT,
     0,
     {{140, 330, SPRITE_ENEMY, BOSS_YOTA, 0, 3},
      {320, 330, SPRITE_ENEMY, BOSS_AGANASAKU, 0, 4},
      {500, 330, SPRITE_ENEMY, BOSS_URAVU, 0, 4}},
     60,
     {{"ヨタサク", 70}, {"アガナサク", 110}, {"裏vu", 150}},
     0.5},
    // The last portrait, then the makers' picture.
    {8, 320, {}, 0, {}},
    {9, 320, {}, 0, {}},
};

// Each table needs exactly one entry per slide, 3900 / 300 = 13, because draw_gallery and
// draw_credits index it by t / 300.
static_assert(sizeof GALLERY / sizeof GALLERY[0] == SLIDES_END / SLIDE_TICKS);
static_assert(sizeof CREDITS / sizeof CREDITS[0] == SLIDES_END / SLIDE_TICKS);

int sprite_image(const CreditSprite& sprite, int t) {
    int frame = 0;
    // Each picture lasts seven ticks. With four frames, t = 15 gives (15 % 28) / 7 = 2, the third
    // slot; a frames count other than 3 or 4 always uses first_slot.
    if (sprite.frames == 3) frame = (t % 21) / 7;
    if (sprite.frames == 4) frame = (t % 28) / 7;
    const int slot = sprite.first_slot + frame;
    switch (sprite.family) {
        case SPRITE_NUIKA: return images.nuika_images[sprite.row][slot];
        case SPRITE_ENEMY: return images.enemy_images[sprite.row][slot];
        case SPRITE_HEROINE: return images.heroine_images[sprite.row][slot];
    }
    return 0;
}

void draw_caption(const char* text, int x, int y) {
    draw_text_format(x, y, make_colour(255, 255, 255), fonts.font_credits, "%s", text);
}

void dim_screen() {
    set_blend_mode(BLEND_ALPHA, DIMMING);
    draw_rect(0, 0, SCREEN_W, SCREEN_H, make_colour(0, 0, 0), 1);
}

// From tick 3900 only the dimming is drawn. Before that, the picture is drawn at the slide's alpha
// and dimmed, then the captions are drawn at the same alpha; the slide without captions stops
// after the dimming.
void draw_gallery(int t) {
    if (t >= SLIDES_END) {
        dim_screen();
        return;
    }
    const GallerySlide& slide = GALLERY[t / SLIDE_TICKS];
    const int fade = slide_fade(t % SLIDE_TICKS);
    set_blend_mode(BLEND_ALPHA, fade);
    draw_image_rotated(320, 240, 1.0, 0.0, images.story_images[slide.story_image], 0, 0);
    dim_screen();
    set_blend_mode(BLEND_NONE, 0);
    if (!slide.captions[0].text) return;
    set_blend_mode(BLEND_ALPHA, fade);
    for (const Caption& caption : slide.captions) {
        if (caption.text) draw_caption(caption.text, caption.x, caption.y);
    }
    set_blend_mode(BLEND_NONE, 0);
}

void draw_credits(int t) {
    if (t >= SLIDES_END) return;
    const CreditSlide& slide = CREDITS[t / SLIDE_TICKS];
    const int fade = slide_fade(t % SLIDE_TICKS);
    set_blend_mode(BLEND_ALPHA, fade);
    if (slide.portrait != NO_PORTRAIT) {
        draw_image_rotated(slide.portrait_x, 240, 1.0, 0.0, images.portrait_images[slide.portrait], 0, 0);
    }
    for (const CreditSprite& sprite : slide.sprites) {
        if (sprite.frames > 0)
            draw_image_rotated(sprite.x, sprite.y, slide.sprite_scale, 0.0, sprite_image(sprite, t), 1, 0);
    }
    set_blend_mode(BLEND_ALPHA, fade);
    for (const CreditText& text : slide.texts) {
        if (text.text) draw_caption(text.text, slide.text_x, text.y);
    }
    set_blend_mode(BLEND_NONE, 0);
}

}  // namespace

// u = 50 gives 150, u = 200 gives 255 and u = 285 gives 0. Later ticks go negative and earlier
// ticks from u = 86 go past 255, and the kit clamps both.
int slide_fade(int u) {
    return u < 200 ? 3 * u : 855 - 3 * u;
}

void ending_scene() {
    int32_t& t = world.ending_timer;
    int32_t& c = world.ending_clock;
    const bool credits = world.ending_kind == SECOND_ENDING;
    t += 1;
    c += 1;
    // Holding cancel adds nine ticks a frame, so ending 1 runs ten times as fast.
    if (world.hold[BUTTON_SLOW] > 0) t += 9;
    if (credits) {
        // On every even clock one tick is taken back, so ending 2 advances one tick per two
        // frames, or nine and a half per frame with cancel held.
        if (c % 2 == 0) t -= 1;
        // c / 2 equals 3500 on clocks 7000 and 7001, so the timer is put at 3400 on both frames,
        // even if fast-forward had carried it further.
        if (c / 2 == SET_BACK_HALF_CLOCK) t = SET_BACK_TO;
    }

    if (credits) {
        draw_credits(t);
    } else {
        draw_gallery(t);
    }
    // The gallery can leave alpha blending on (dim_screen does), so it is turned off before
    // anything else is drawn.
    set_blend_mode(BLEND_NONE, 0);

    // Above 4000 the timer is zeroed for the next ending; this function leaves the clock as it is.
    if (t > SEQUENCE_END) {
        t = 0;
        world.scene = SCENE_TO_TITLE;
    }
}
