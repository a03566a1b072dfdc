// The kit as the game and the runner rely on it: the random sequence, input,
// the recorder's format, load failures, and real pixels in the offscreen canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "tests/fresh_game.h"
#include "tests/temp_dir.h"

namespace {

// ---- Picture files for the canvas tests -------------------------------------------

struct Rgb {
    uint8_t r, g, b;
    // The defaulted comparison checks all three channels, which EXPECT_EQ on pixels needs.
    bool operator==(const Rgb&) const = default;
};

// Writes the low byte first (little-endian), as BMP headers store their fields.
void put_u16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
// Writes the low half first, so 54 becomes the bytes 0x36, 0, 0, 0.
void put_u32(std::string& out, uint32_t v) {
    put_u16(out, v & 0xFFFF);
    put_u16(out, v >> 16);
}
// Reads four bytes little-endian. The top byte is widened to uint32 before the shift by 24, so a
// value of 0x80 or more does not shift into the sign bit of an int.
uint32_t get_u32(const std::string& in, size_t at) {
    return static_cast<uint8_t>(in[at]) | static_cast<uint8_t>(in[at + 1]) << 8 |
           static_cast<uint8_t>(in[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(in[at + 3])) << 24;
}

// A 32-bit bottom-up BMP of w x h whose pixel (x, y) is argb_at(x, y).
template <class ArgbAt>
void write_bmp_pixels(const std::string& path, int w, int h, ArgbAt argb_at) {
    std::string file = "BM";
    // File size: the 54-byte header plus 4 bytes a pixel. A 4 x 4 picture gives 118.
    put_u32(file, 54 + w * h * 4);
    put_u32(file, 0);
    // Pixel data starts at offset 54, right after the 14-byte file header and the 40-byte info
    // header written next.
    put_u32(file, 54);
    put_u32(file, 40);
    put_u32(file, w);
    // A positive height marks the rows as stored bottom-up.
    put_u32(file, h);
    put_u16(file, 1);
    put_u16(file, 32);
    // Compression (none), image size, both resolutions and both palette counts, all zero.
    for (int i = 0; i < 6; i++) put_u32(file, 0);
    // The last row comes first because the height is positive. At 4 bytes a pixel every row is
    // already a multiple of 4, so no padding is written.
    for (int y = h - 1; y >= 0; y--) {
        for (int x = 0; x < w; x++) put_u32(file, argb_at(x, y));
    }
    std::ofstream(path, std::ios::binary) << file;
}

// One colour, its first clear_columns columns fully transparent.
void write_bmp(const std::string& path, int w, int h, Rgb colour, int clear_columns = 0) {
    const uint32_t rgb = uint32_t{colour.r} << 16 | uint32_t{colour.g} << 8 | colour.b;
    // The colour bits stay set even where alpha is 0. A draw that ignores transparency therefore
    // still shows the colour there.
    write_bmp_pixels(path, w, h, [&](int x, int) { return (x < clear_columns ? 0u : 0xFF000000u) | rgb; });
}

struct Bmp {
    int w = 0, h = 0;
    std::string file;
    Rgb at(int x, int y) const {
        // Offset 28 holds the bits per pixel. The & 0xFF drops the compression bytes read along
        // with it, so 32 bits gives 4 bytes and 24 gives 3.
        const int bytes = get_u32(file, 28) >> 3 & 0xFF;
        // Rows are padded to a multiple of 4 bytes: 3 pixels at 3 bytes each take 12 bytes, not 9.
        const size_t stride = (w * bytes + 3) / 4 * 4;
        const size_t row = h - 1 - y;  // bottom-up
        // Offset 10 holds where the pixel data starts.
        const size_t p = get_u32(file, 10) + row * stride + x * bytes;
        // Pixels are stored blue, green, red, so red sits at p + 2.
        return Rgb{static_cast<uint8_t>(file[p + 2]), static_cast<uint8_t>(file[p + 1]),
                   static_cast<uint8_t>(file[p])};
    }
};

Bmp read_bmp(const std::string& path) {
    Bmp bmp;
    std::ifstream in(path, std::ios::binary);
    bmp.file.assign(std::istreambuf_iterator<char>(in), {});
    // A short or foreign file leaves w and h at 0, so the size checks fail before at() is used.
    if (bmp.file.size() < 54 || bmp.file.compare(0, 2, "BM") != 0) return bmp;
    // Width and height sit at offsets 18 and 22. at() takes the height to be positive (rows
    // bottom-up).
    bmp.w = static_cast<int>(get_u32(bmp.file, 18));
    bmp.h = static_cast<int>(get_u32(bmp.file, 22));
    return bmp;
}

// Tests that need real pixels switch the offscreen canvas on, and off again.
class KitCanvas : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        // Turns on the drawing canvas. The resets that follow give each test a cleared screen with
        // no blending and no clip, which tests read as black.
        kit_select_backend(KIT_OFFSCREEN, CANVAS_DRAW);
        set_blend_mode(BLEND_NONE, 255);
        set_clip_rect(0, 0, 640, 480);
        clear_screen();
    }
    // Turns the canvas back off so other FreshGame tests run without real pixels.
    void TearDown() override { kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE); }

    // The back buffer as the screenshot operation writes it.
    Bmp screen() {
        const std::string path = dir.path() + "/screen.bmp";
        // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void.
        EXPECT_EQ(save_screen_bmp(0, 0, 640, 480, path.c_str()), 0);
        return read_bmp(path);
    }
    std::string file(const char* name) const { return dir.path() + "/" + name; }
    // A picture of one colour, loaded.
    int solid_picture(const char* name, int w, int h, Rgb colour, int clear_columns = 0) const {
        write_bmp(file(name), w, h, colour, clear_columns);
        // Returns the kit's handle for the picture. 0 means the load failed, as the loading test
        // shows.
        return load_image(file(name).c_str());
    }

    TempWorkDir dir;
};

// ---- Random numbers ------------------------------------------------------------

// Recorded replays depend on these exact numbers; they must never change. (They
// were checked against an independent PCG32 written in another language.)
TEST_F(FreshGame, RandomSequenceOfSeedOneIsFixed) {
    seed_random(1);
    std::vector<int> drawn;
    // Eight draws over 0..359, then one over the whole positive int range.
    for (int i = 0; i < 8; i++) drawn.push_back(random_int(359));
    drawn.push_back(random_int(2147483647));
    EXPECT_EQ(drawn, (std::vector<int>{159, 86, 228, 115, 234, 248, 69, 310, 776621019}));
}

TEST_F(FreshGame, RandomIntStaysWithinZeroToMaxAndReachesBothEnds) {
    int seen[3] = {};
    for (int i = 0; i < 3000; i++) {
        const int value = random_int(2);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        seen[value]++;
    }
    // About 1000 of each value are expected, so more than 800 shows that both ends, 2 included,
    // are reached.
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random_int(0), 0);
    // A maximum of 0 or below yields 0.
    EXPECT_EQ(random_int(-5), 0);
}

// ---- Input ------------------------------------------------------------------------

TEST_F(FreshGame, ReadPadCombinesKeysPadButtonsAndPadDirections) {
    HeldInput input = {};
    input.keys[KEY_X] = 1;
    input.pad_buttons = 1 << 1;  // pad button 2: the same bit as X
    kit_set_held_input(input);
    // X and pad bit 1 are the same button, so the result holds PAD_BUTTON_2 just once.
    EXPECT_EQ(read_pad(), PAD_BUTTON_2);

    input = {};
    input.keys[KEY_NUMPAD4] = 1;
    input.keys[KEY_W] = 1;
    input.pad_buttons = 1 << 0 | 1 << 7;
    input.pad_dirs = PAD_UP;
    kit_set_held_input(input);
    // The result ORs the keys, the pad buttons and pad_dirs. Numpad 4 reads as PAD_LEFT.
    EXPECT_EQ(read_pad(), PAD_LEFT | PAD_BUTTON_8 | PAD_BUTTON_1 | PAD_UP);

    uint8_t keys[256];
    read_keyboard(keys);
    EXPECT_EQ(keys[KEY_NUMPAD4], 1);
    // read_keyboard reflects only the latest held input: X from the first set is no longer held.
    EXPECT_EQ(keys[KEY_X], 0);
}

// ---- The recorder ------------------------------------------------------------------

TEST_F(FreshGame, RecorderReportsEachCallWithItsArgumentsAsJson) {
    KitLog log;
    draw_rect(0, 0, 640, 480, make_colour(255, 0, 1), 1);
    draw_image_rotated(320, 240, 0.1, -3.1415, 0, 1, 0);
    draw_text_format(10, 20, 0xFFFFFF, 0, "%s \"%d\"\\\n", "ぽーず", 7);
    set_blend_mode(BLEND_ALPHA, 999);
    set_blend_mode(BLEND_ADD, -4);
    seed_random(1);
    const int drawn = random_int(10);
    play_sound(0, PLAY_LOOP, 1);
    read_pad();
    now_ms();
    // Ten calls give seven entries: seed_random, read_pad and now_ms leave none.
    ASSERT_EQ(log.calls.size(), 7u);
    // make_colour(255, 0, 1) packs to 255 << 16 | 1 = 16711681.
    EXPECT_EQ(
        log.calls[0],
        "{\"op\":\"draw_rect\",\"x1\":0,\"y1\":0,\"x2\":640,\"y2\":480,\"colour\":16711681,\"filled\":1}");
    // Doubles are written with 17 significant digits, so 0.1 shows as 0.10000000000000001 and
    // reads back to the same value.
    EXPECT_EQ(log.calls[1],
              "{\"op\":\"draw_image_rotated\",\"cx\":320,\"cy\":240,\"scale\":0.10000000000000001,"
              "\"angle\":-3.1415000000000002,\"img\":0,\"transparent\":1,\"mirror\":0}");
    EXPECT_EQ(log.calls[2],
              "{\"op\":\"draw_text_format\",\"x\":10,\"y\":20,\"colour\":16777215,\"font\":0,"
              "\"text\":\"ぽーず \\\"7\\\"\\\\\\u000a\"}");
    // The amount is clamped to 0..255 before it takes effect.
    EXPECT_EQ(log.calls[3], "{\"op\":\"set_blend_mode\",\"mode\":1,\"amount\":255}");
    EXPECT_EQ(log.calls[4], "{\"op\":\"set_blend_mode\",\"mode\":2,\"amount\":0}");
    // The draw's result is logged next to its maximum.
    EXPECT_EQ(log.calls[5], "{\"op\":\"random_int\",\"max\":10,\"result\":" + std::to_string(drawn) + "}");
    EXPECT_EQ(log.calls[6], "{\"op\":\"play_sound\",\"snd\":0,\"mode\":3,\"from_start\":1}");
    // Puts blending back to none at full amount after the add mode set above.
    set_blend_mode(BLEND_NONE, 255);
}

TEST_F(FreshGame, RecordedTextStaysValidUtf8) {
    KitLog log;
    draw_text_default(0, 0, "a\xFF\xE3\x81", 0, 0);
    ASSERT_EQ(log.calls.size(), 1u);
    // Each of the three bytes after "a" that form no complete UTF-8 sequence becomes one copy of
    // the same three-byte sequence.
    EXPECT_NE(log.calls[0].find("\"text\":\"a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos);
}

// ---- Loading ----------------------------------------------------------------------

TEST_F(FreshGame, MissingOrUnreadableFilesGiveNoHandleAndAreCounted) {
    TempWorkDir dir;
    std::ofstream("not_a_picture.png") << "hello";
    const KitLoadReport before = kit_load_report();
    EXPECT_EQ(load_image("no_such_file.png"), 0);
    EXPECT_EQ(load_image("not_a_picture.png"), 0);
    EXPECT_EQ(load_sound("no_such_sound.mp3"), 0);
    std::ofstream("tiny.wav") << std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
    // A header-only WAV still gives a handle and is not counted as missing.
    EXPECT_NE(load_sound("tiny.wav"), 0);
    int cells[4] = {1, 1, 1, 1};
    // A missing cell picture returns -1 and writes 0 into every cell slot. The first and last are
    // checked.
    EXPECT_EQ(load_image_cells("no_such_cells.png", 4, 2, 2, 8, 8, cells), -1);
    EXPECT_EQ(cells[0], 0);
    EXPECT_EQ(cells[3], 0);
    const KitLoadReport& after = kit_load_report();
    // Three images are missing: the two failed load_image calls plus the cell load, which counts
    // once and not once per cell.
    EXPECT_EQ(after.images_missing - before.images_missing, 3);
    EXPECT_EQ(after.sounds_missing - before.sounds_missing, 1);
    // Unknown handles are ignored by every operation.
    draw_image(0, 0, 12345, 1);
    play_sound(12345, PLAY_ONCE, 1);
    // Negative handles are ignored too.
    stop_sound(-1);
    set_sound_volume(100, 0);
}

// ---- Real pixels -------------------------------------------------------------------

TEST_F(KitCanvas, PictureDrawnAppearsInPngAndBmpScreenshots) {
    const int red = solid_picture("red.bmp", 4, 4, Rgb{255, 0, 0});
    ASSERT_NE(red, 0);
    draw_image(100, 50, red, 0);
    // 0 from the screenshot call means success.
    ASSERT_EQ(save_screen_png(file("shot.png").c_str()), 0);

    // Read the PNG back through the kit and look at it in a BMP screenshot.
    clear_screen();
    const int shot = load_image(file("shot.png").c_str());
    // The PNG covers the whole screen from 0,0, so the red square comes back where it was drawn.
    draw_image(0, 0, shot, 0);
    const Bmp bmp = screen();
    ASSERT_EQ(bmp.w, 640);
    ASSERT_EQ(bmp.h, 480);
    EXPECT_EQ(bmp.at(100, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(bmp.at(103, 53), (Rgb{255, 0, 0}));
    // The 4 x 4 square covers x 100 to 103. Columns 104 and 99 lie just outside it.
    EXPECT_EQ(bmp.at(104, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(bmp.at(99, 50), (Rgb{0, 0, 0}));
}

TEST_F(KitCanvas, TransparencyUsesThePicturesAlphaOnlyWhenAsked) {
    const int half_clear = solid_picture("half_clear.bmp", 4, 2, Rgb{255, 0, 0}, 2);
    draw_rect(0, 0, 640, 480, make_colour(0, 255, 0), 1);
    // With transparency on, columns 10 and 11 are clear and show the green behind them.
    draw_image(10, 10, half_clear, 1);
    draw_image(20, 10, half_clear, 0);
    const Bmp bmp = screen();
    EXPECT_EQ(bmp.at(10, 10), (Rgb{0, 255, 0}));
    EXPECT_EQ(bmp.at(13, 10), (Rgb{255, 0, 0}));
    // With transparency off, the colour stored under zero alpha is drawn as red.
    EXPECT_EQ(bmp.at(20, 10), (Rgb{255, 0, 0}));
}

TEST_F(KitCanvas, MirrorFlipsOnlyWhenTheFlagIsExactlyOne) {
    // Left half red, right half blue: a flip shows blue on the left.
    const int red = solid_picture("red.bmp", 2, 2, Rgb{255, 0, 0});
    draw_image(0, 0, red, 0);
    draw_image(2, 0, solid_picture("blue.bmp", 2, 2, Rgb{0, 0, 255}), 0);
    ASSERT_EQ(save_screen_png(file("pair.png").c_str()), 0);
    int cells[1];
    // Loads the 4 x 2 pair back as one cell. 0 means success.
    ASSERT_EQ(load_image_cells(file("pair.png").c_str(), 1, 1, 1, 4, 2, cells), 0);

    const int flags[] = {0, 1, -1, 2};
    // Each scale 1 draw is centred at (20, 20 + 10i), so the 4 x 2 cell spans x 18 to 21 and y
    // from 19 + 10i. Pixel (18, 19 + 10i) is its left column.
    for (int i = 0; i < 4; i++) draw_image_rotated(20, 20 + 10 * i, 1.0, 0.0, cells[0], 0, flags[i]);
    const Bmp bmp = screen();
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(flags[i]);
        const Rgb left = bmp.at(18, 19 + 10 * i);
        // Only a flag of exactly 1 flips; -1 and 2 draw like 0.
        EXPECT_EQ(left, flags[i] == 1 ? (Rgb{0, 0, 255}) : (Rgb{255, 0, 0}));
    }
}

TEST_F(KitCanvas, BlendAmountIsClampedAndAppliesToPicturesAndRectangles) {
    const int white = solid_picture("white.bmp", 4, 4, Rgb{255, 255, 255});
    set_blend_mode(BLEND_ALPHA, 128);
    draw_rect(0, 0, 4, 4, make_colour(255, 255, 255), 1);
    draw_image(10, 0, white, 0);
    set_blend_mode(BLEND_ALPHA, 1000);  // as 255: fully drawn
    draw_rect(20, 0, 24, 4, make_colour(255, 255, 255), 1);
    set_blend_mode(BLEND_ADD, -20);  // as 0: nothing added
    draw_rect(30, 0, 34, 4, make_colour(255, 255, 255), 1);
    set_blend_mode(BLEND_NONE, 0);  // no blending draws fully whatever the amount
    draw_rect(40, 0, 44, 4, make_colour(255, 255, 255), 1);
    const Bmp bmp = screen();
    // Half-amount white over black gives about 128. The tolerance of 2 allows for rounding.
    EXPECT_NEAR(bmp.at(1, 1).r, 128, 2);
    EXPECT_NEAR(bmp.at(11, 1).r, 128, 2);
    EXPECT_EQ(bmp.at(21, 1).r, 255);
    EXPECT_EQ(bmp.at(31, 1).r, 0);
    EXPECT_EQ(bmp.at(41, 1).r, 255);
}

TEST_F(KitCanvas, ClipRectLimitsDrawingAndTheFullScreenRestoresIt) {
    set_clip_rect(10, 10, 20, 20);
    draw_rect(0, 0, 640, 480, make_colour(0, 255, 0), 1);
    set_clip_rect(30, 30, 30, 40);  // empty: nothing at all is drawn
    draw_rect(0, 0, 640, 480, make_colour(255, 0, 0), 1);
    set_clip_rect(0, 0, 640, 480);
    draw_rect(600, 400, 610, 410, make_colour(0, 0, 255), 1);
    const Bmp bmp = screen();
    EXPECT_EQ(bmp.at(10, 10), (Rgb{0, 255, 0}));
    EXPECT_EQ(bmp.at(19, 19), (Rgb{0, 255, 0}));
    // The clip's right and bottom edges are exclusive: 19 is inside and 20 is not.
    EXPECT_EQ(bmp.at(20, 20), (Rgb{0, 0, 0}));
    EXPECT_EQ(bmp.at(9, 15), (Rgb{0, 0, 0}));
    EXPECT_EQ(bmp.at(605, 405), (Rgb{0, 0, 255}));
}

// Coordinates the game saturated at the ends of the int range still describe
// a rectangle over the whole screen.
TEST_F(KitCanvas, CornersAtTheEndsOfTheIntRangeCoverTheScreen) {
    constexpr int LOW = INT32_MIN;
    constexpr int HIGH = INT32_MAX;
    set_clip_rect(LOW, LOW, HIGH, HIGH);
    // Corners given in reverse order still describe the same rectangle.
    draw_rect(HIGH, HIGH, LOW, LOW, make_colour(0, 255, 0), 1);
    draw_rect(LOW, 100, HIGH, 200, make_colour(255, 0, 0), 0);  // only its top and bottom show
    const Bmp bmp = screen();
    EXPECT_EQ(bmp.at(0, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(bmp.at(639, 479), (Rgb{0, 255, 0}));
    EXPECT_EQ(bmp.at(0, 100), (Rgb{255, 0, 0}));
    // The outline's bottom edge is drawn on row 199, one above y2, matching the exclusive bound.
    EXPECT_EQ(bmp.at(639, 199), (Rgb{255, 0, 0}));
    EXPECT_EQ(bmp.at(0, 150), (Rgb{0, 255, 0}));
    EXPECT_EQ(bmp.at(639, 150), (Rgb{0, 255, 0}));
}

TEST_F(KitCanvas, QuadStretchesTheCellOntoItsCornersWithTheBlendAmount) {
    const int white = solid_picture("white.bmp", 2, 2, Rgb{255, 255, 255});
    // Corners run clockwise from the top left, stretching the 2 x 2 picture to 40 x 20.
    draw_image_quad(100, 100, 140, 100, 140, 120, 100, 120, white, 1);
    set_blend_mode(BLEND_ALPHA, 128);
    draw_image_quad(200, 100, 240, 100, 240, 120, 200, 120, white, 1);
    const Bmp bmp = screen();
    EXPECT_EQ(bmp.at(101, 101), (Rgb{255, 255, 255}));
    EXPECT_EQ(bmp.at(138, 118), (Rgb{255, 255, 255}));
    EXPECT_EQ(bmp.at(142, 110), (Rgb{0, 0, 0}));
    // The blend amount also applies to quads.
    EXPECT_NEAR(bmp.at(220, 110).r, 128, 2);
}

// Grown pictures blend neighbouring pixels (a burst at scale 5 shows no
// blocks); pictures at their own size keep every pixel as it is.
TEST_F(KitCanvas, ScaledPicturesAreSmoothedWhileUnscaledOnesStayCrisp) {
    write_bmp_pixels(file("edge.bmp"), 2, 1, [](int x, int) { return x == 0 ? 0xFF000000u : 0xFFFFFFFFu; });
    const int edge = load_image(file("edge.bmp").c_str());
    draw_image(10, 10, edge, 0);
    // At scale 1, centred at (21, 20), the picture covers x 20 and 21 on row 19, pixel for pixel.
    draw_image_rotated(21, 20, 1.0, 0.0, edge, 0, 0);
    draw_image_rotated(100, 100, 8.0, 0.0, edge, 0, 0);       // 16 x 8 from x 92
    draw_image_quad(200, 100, 232, 100, 232, 104, 200, 104, edge, 0);  // 32 x 4
    const Bmp bmp = screen();
    EXPECT_EQ(bmp.at(10, 10), (Rgb{0, 0, 0}));
    EXPECT_EQ(bmp.at(11, 10), (Rgb{255, 255, 255}));
    EXPECT_EQ(bmp.at(20, 19), (Rgb{0, 0, 0}));
    EXPECT_EQ(bmp.at(21, 19), (Rgb{255, 255, 255}));
    const auto greys_between = [&](int x1, int x2, int y) {
        int greys = 0;
        // Counts pixels that are neither near black nor near white, the marks of smoothing.
        for (int x = x1; x < x2; x++) greys += bmp.at(x, y).r > 10 && bmp.at(x, y).r < 245;
        return greys;
    };
    EXPECT_GE(greys_between(92, 108, 100), 4);
    EXPECT_GE(greys_between(200, 232, 102), 8);
    // The outer ends keep the pure colours of the picture's two pixels.
    EXPECT_EQ(bmp.at(92, 100), (Rgb{0, 0, 0}));
    EXPECT_EQ(bmp.at(231, 102), (Rgb{255, 255, 255}));
}

// A stretch reaching past the screen, cut down by the clip as the lake's columns
// are, shows exactly the pixels of the same stretch drawn whole on the screen.
TEST_F(KitCanvas, StretchPastTheScreenShowsThePixelsOfTheWholeStretch) {
    // Every pixel different, the left third half transparent.
    write_bmp_pixels(file("pattern.bmp"), 96, 60, [](int x, int y) {
        const uint32_t alpha = x < 32 ? 0x80u : 0xFFu;
        // Red, green and blue change with x and y so that no two pixels are alike.
        return alpha << 24 | uint32_t(x * 2) << 16 | uint32_t(y * 4) << 8 | uint32_t((x * 7 + y * 13) & 0xFF);
    });
    const int whole = load_image(file("pattern.bmp").c_str());
    int cells[6] = {};
    // Six cells of 32 x 30, three across and two down, cover the 96 x 60 picture.
    load_image_cells(file("pattern.bmp").c_str(), 6, 3, 2, 32, 30, cells);
    struct Case {
        const char* what;
        int img, w, h;  // the stretch's size
        int dx, dy;     // where it is drawn past the screen
        int clip[4];    // x1 y1 x2 y2
        int transparent, blend, amount;
    };
    const Case cases[] = {
        {"lake column", whole, 640, 480, 0, 392, {120, 0, 130, 480}, 1, BLEND_NONE, 255},
        {"opaque, no clip", whole, 301, 173, -17, -9, {0, 0, 640, 480}, 0, BLEND_NONE, 255},
        {"shrunk, alpha", whole, 41, 23, 615, 470, {600, 460, 640, 480}, 1, BLEND_ALPHA, 150},
        {"cell, added", cells[4], 200, 333, -50, 200, {0, 250, 90, 480}, 1, BLEND_ADD, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_clip_rect(0, 0, 640, 480);
        set_blend_mode(BLEND_NONE, 255);
        clear_screen();
        set_blend_mode(c.blend, c.amount);
        // The reference: the same stretch drawn from 0,0 with no clip.
        draw_image_quad(0, 0, c.w, 0, c.w, c.h, 0, c.h, c.img, c.transparent);
        const Bmp whole_stretch = screen();

        set_blend_mode(BLEND_NONE, 255);
        clear_screen();
        set_clip_rect(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        set_blend_mode(c.blend, c.amount);
        const int x = c.dx, y = c.dy;
        // The same stretch moved past the screen edge and cut by the clip.
        draw_image_quad(x, y, x + c.w, y, x + c.w, y + c.h, x, y + c.h, c.img, c.transparent);
        const Bmp cut = screen();

        int wrong = 0;
        for (int py = 0; py < 480; py++) {
            for (int px = 0; px < 640; px++) {
                const bool shown = px >= c.clip[0] && px < c.clip[2] && py >= c.clip[1] && py < c.clip[3] &&
                                   px >= x && px < x + c.w && py >= y && py < y + c.h;
                // A pixel inside both the clip and the moved stretch must equal the reference
                // pixel at the same offset into the stretch. Every other pixel must stay black.
                const Rgb expected = shown ? whole_stretch.at(px - x, py - y) : Rgb{0, 0, 0};
                wrong += !(cut.at(px, py) == expected);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    // Restores the fixture's blend and clip after the last case.
    set_blend_mode(BLEND_NONE, 255);
    set_clip_rect(0, 0, 640, 480);
}

TEST_F(KitCanvas, TextOfEveryFontKindIsDrawn) {
    // A null name gives a font of size 16.
    const int plain = create_font(nullptr, 16, 4, FONT_DEFAULT);
    const int mincho = create_font("ＭＳ 明朝", 32, 6, FONT_DEFAULT);
    const int edged = create_font("ＭＳ 明朝", 32, 6, FONT_ANTIALIASED_EDGE);
    draw_text_format(0, 0, make_colour(255, 255, 255), plain, "%d", 42);
    draw_text_format(0, 100, make_colour(255, 255, 255), mincho, "開始");
    draw_text_format(0, 200, make_colour(255, 255, 255), edged, "終了");
    // The default font size is raised for the two default-text draws and then set back to 16.
    set_default_font_size(32);
    draw_text_default(0, 300, "記録", make_colour(255, 255, 255), 0);
    // Drawn twice: the second comes from the cache and must look the same.
    draw_text_format_default(0, 400, make_colour(255, 255, 255), "%s", "読込");
    draw_text_format_default(320, 400, make_colour(255, 255, 255), "%s", "読込");
    set_default_font_size(16);
    const Bmp bmp = screen();
    auto lit_in = [&bmp](int x0, int y0, int w, int h) {
        int lit = 0;
        for (int y = y0; y < y0 + h; y++) {
            for (int x = x0; x < x0 + w; x++) lit += bmp.at(x, y).r > 0;
        }
        return lit;
    };
    // Each area must have enough lit pixels to show the text was drawn.
    EXPECT_GT(lit_in(0, 0, 40, 24), 10);
    EXPECT_GT(lit_in(0, 100, 80, 40), 50);
    EXPECT_GT(lit_in(0, 200, 80, 40), 50);
    EXPECT_GT(lit_in(0, 300, 80, 40), 50);
    EXPECT_GT(lit_in(0, 400, 80, 40), 50);
    // The cached second draw lights exactly as many pixels as the first.
    EXPECT_EQ(lit_in(0, 400, 80, 40), lit_in(320, 400, 80, 40));
}

}  // namespace
