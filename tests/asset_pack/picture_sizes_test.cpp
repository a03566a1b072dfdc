// Sprites fit what the game draws them for: the heroine's feet meet the bottom
// of her 16 x 16 box at scale 1.5, creatures and shots fill their hit shapes,
// HUD cards fit between their neighbours in the band under the play area.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/asset_pack/pack_fixture.h"

namespace {

struct Extent {
    int width = 0, height = 0;                       // of the picture
    int left = 0, top = 0, right = -1, bottom = -1;  // of its visible part
    int visible_w() const { return right - left + 1; }
    int visible_h() const { return bottom - top + 1; }
};

// Pixels count as visible from alpha 128 on, so soft glows do not.
Extent extent_of(const std::string& name) {
    Extent e;
    cairo_surface_t* s = cairo_image_surface_create_from_png((generated_pack() + "/Graph/" + name).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        ADD_FAILURE() << name << " does not decode";
        cairo_surface_destroy(s);
        return e;
    }
    e.width = cairo_image_surface_get_width(s);
    e.height = cairo_image_surface_get_height(s);
    e.left = e.width;
    e.top = e.height;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < e.height; y++) {
        for (int x = 0; x < e.width; x++) {
            const uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            if ((px >> 24) < 128) continue;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    }
    cairo_surface_destroy(s);
    return e;
}

TEST(PictureSizes, HeroineStandsOnTheBottomOfHerBoxAtScaleOnePointFive) {
    for (const char* name : {"vu.png", "vu3.png", "火vu2.png", "雷vu4.png", "水vu.png"}) {
        const Extent e = extent_of(name);
        // Drawn centred at scale 1.5: her lowest pixel, measured from the centre,
        // lands on the box's bottom edge 8 pixels below her position.
        const double feet = (e.bottom + 1 - e.height / 2.0) * 1.5;
        EXPECT_NEAR(feet, 8.0, 1.5) << name;
        EXPECT_GE(e.visible_h() * 1.5, 16) << name << ": at least as tall as her box";
        EXPECT_LE(e.visible_h() * 1.5, 30) << name << ": a small heroine";
        EXPECT_LE(e.visible_w() * 1.5, 26) << name;
    }
}

// Visible size against the hit radius the game gives each creature and round shot
// (pictures drawn at scale 1, or at the scale the game uses for that kind).
TEST(PictureSizes, CreaturesAndRoundShotsFillTheirHitCircles) {
    struct Case {
        const char* name;
        double radius;
        double scale;
    };
    const Case cases[] = {
        {"ショットン.png", 25, 1},    {"ランチャード.png", 25, 1},
        {"かりゅう.png", 20, 1},      {"くもぱち2.png", 25, 1},
        {"コルフィ.png", 25, 1},      {"ハグルマン.png", 25, 1},
        {"イカルケンシ.png", 25, 1},  {"ウチアイ4.png", 25, 1},
        {"ハコマスター.png", 25, 1},  {"裏vu.png", 130, 1},
        {"ペジョン2.png", 80, 1},     {"グロウ.png", 80, 1},
        {"ヴェール.png", 80, 1},      {"ガーゴイル.png", 80, 1},
        {"ハガネイヌ.png", 50, 1},    {"オウセンカ.png", 80, 1},
        {"死神ゴッド.png", 80, 1},    {"リタルジオ.png", 80, 1},
        {"ワタバチバチ.png", 120, 1}, {"コルフィゼータ.png", 130, 1},
        {"ヨタ.png", 130, 1},         {"アガナサク.png", 130, 1},
        {"ヨタサク.png", 130, 1},     {"ガン.png", 5, 1},
        {"リタルホウ.png", 30, 1},    {"ホウ.png", 20, 1},
        {"ホウ.png", 100, 5},         {"カエン.png", 25, 1},
        {"ウチ.png", 10, 1},          {"アイス.png", 10, 1},
        {"ツブ.png", 5, 1},           {"カクサン.png", 35, 1},
        {"コル1.png", 15, 1},         {"コル5.png", 15, 1},
        {"コル7.png", 15, 1},         {"水.png", 50, 1},  // drawn at scale radius x 0.02
        {"解放玉.png", 12, 1},  // hit radius 5: drawn with a ring of 12 or so, to read at a glance
        {"ゲート.png", 30, 1},
        {"ゲート2.png", 30, 1},
    };
    for (const Case& c : cases) {
        const Extent e = extent_of(c.name);
        const double half = std::max(e.visible_w(), e.visible_h()) * c.scale / 2.0;
        EXPECT_GE(half, 0.8 * c.radius) << c.name;
        EXPECT_LE(half, 1.35 * c.radius) << c.name;
    }
}

TEST(PictureSizes, BoxShapedPicturesMatchTheirBoxes) {
    struct Case {
        const char* name;
        int box_w, box_h;
        double scale;
        int slack;  // pixels either way
    };
    const Case cases[] = {
        {"ナイフ.png", 60, 280, 1.0, 6},
        {"ライゲキ.png", 50, 400, 1.1, 8},
        {"ガン2.png", 10, 10, 1.0, 2},
        {"アシバ.png", 50, 50, 1.0, 6},
        {"スウジ3.png", 50, 50, 1.0, 6},
        {"ロック.png", 50, 50, 1.0, 6},
        {"ヌイカカーソル.png", 50, 50, 1.0, 6},
        {"火.png", 100, 30, 1.0, 12},   // drawn from 5 above objects 100 x 25..30
        {"雷2.png", 30, 100, 1.0, 10},  // drawn from 5 left of objects 25..30 x 90..100
    };
    for (const Case& c : cases) {
        const Extent e = extent_of(c.name);
        EXPECT_NEAR(e.visible_w() * c.scale, c.box_w, c.slack) << c.name;
        EXPECT_NEAR(e.visible_h() * c.scale, c.box_h, c.slack) << c.name;
    }
}

TEST(PictureSizes, HudPiecesFitTheBandUnderThePlayArea) {
    // Cards sit 50 apart and are enlarged 1.1 when selected; the band is 72 high.
    for (const char* name :
         {"フダアシバ.png", "フダゴーストタン.png", "フダオチバ.png", "フダアマモリ.png"}) {
        const Extent e = extent_of(name);
        EXPECT_LE(e.width * 1.1, 50) << name;
        EXPECT_LE(e.height * 1.1, 74) << name;
        EXPECT_GE(e.height, 60) << name << ": about as tall as its 68-high box";
    }
    EXPECT_LE(extent_of("下草カーソル.png").height, 80);
    // The time panel centred at (550, 444) must cover the text at x 500.. and stay on screen.
    const Extent panel = extent_of("時間表示.png");
    EXPECT_LE(550 - panel.width / 2, 496);
    EXPECT_LE(550 + panel.width / 2, 640);
    EXPECT_LE(444 + panel.height / 2, 480);
    // Element icons at (32, 448) stay left of the first card (its left edge near 65).
    EXPECT_LE(32 + extent_of("fpw.png").width / 2, 65);
}

TEST(PictureSizes, FullScreenPicturesAndBurstStripsHaveTheirFixedSizes) {
    EXPECT_EQ(extent_of("タイトル画面.png").width, 640);
    EXPECT_EQ(extent_of("タイトル画面.png").height, 480);
    for (const char* strip : {"敵ヌイカやられ.png", "白淡い拡散.png"}) {
        const Extent e = extent_of(strip);
        EXPECT_EQ(e.width, 8 * 96) << strip;
        EXPECT_EQ(e.height, 2 * 96) << strip;
    }
    // Portraits stand beside text that starts at x 360 or ends near x 300.
    const Extent portrait = extent_of("vuアシバ.png");
    EXPECT_LE(200 + portrait.width / 2, 350);
    EXPECT_LE(portrait.height, 480);
}

}  // namespace
