// PNG through libpng (always RGBA, even for pictures with no transparent pixel),
// JPEG through libjpeg, BMP written by hand.
#include "tools/asset_pack/picture_files.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The suffix match is case-sensitive: "a.PNG" gives FORMAT_UNKNOWN.
PictureFormat format_of_name(const std::string& name) {
    auto ends_with = [&](const char* ext) {
        const std::string e(ext);
        return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    if (ends_with(".png")) return FORMAT_PNG;
    if (ends_with(".jpg")) return FORMAT_JPEG;
    if (ends_with(".bmp")) return FORMAT_BMP;
    return FORMAT_UNKNOWN;
}

namespace {

// libpng calls this for each block it writes; the Bytes to append to comes from png_set_write_fn.
void append_png_bytes(png_structp png, png_bytep data, png_size_t length) {
    Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The pixel at (x, y) as 8-bit red, green, blue, with premultiplied alpha undone
// against black (JPEG and BMP have no alpha; their pictures are drawn opaque).
void rgb_at(cairo_surface_t* surface, int x, int y, uint8_t out[3]) {
    // Cairo stores ARGB32 pixels as native-endian words; taking the premultiplied channels as they
    // are is the same as compositing the pixel over black.
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t px;
    std::memcpy(&px, row + 4 * x, 4);
    out[0] = (px >> 16) & 0xFF;
    out[1] = (px >> 8) & 0xFF;
    out[2] = px & 0xFF;
}

void put_le(Bytes& b, uint32_t value, int size) {
    // Low byte first: put_le(b, 54, 4) appends 0x36, 0, 0, 0.
    for (int i = 0; i < size; i++) b.push_back((value >> (8 * i)) & 0xFF);
}

}  // namespace

Bytes encode_png(cairo_surface_t* surface) {
    // Flushing first makes any pending drawing reach the pixel data read directly below.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Bytes out;
    std::vector<uint8_t> row(4 * w);  // before setjmp: nothing is skipped by a longjmp
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on any error, and the caller then gets empty Bytes.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, append_png_bytes, nullptr);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            uint32_t px;
            std::memcpy(&px, data + y * stride + 4 * x, 4);
            // Cairo keeps colours premultiplied by alpha; PNG wants them straight.
            const uint32_t a = px >> 24;
            for (int c = 0; c < 3; c++) {
                const uint32_t v = (px >> (16 - 8 * c)) & 0xFF;
                // Undoes premultiplication with rounding: v = 64 at a = 128 gives (16320 + 64) /
                // 128 = 128; a fully transparent pixel gets 0 and so avoids dividing by zero.
                row[4 * x + c] = a == 0 ? 0 : static_cast<uint8_t>((v * 255 + a / 2) / a);
            }
            row[4 * x + 3] = static_cast<uint8_t>(a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes encode_jpeg(cairo_surface_t* surface, int quality) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the output buffer itself and sets size; it is copied into Bytes and
    // freed below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Optimised Huffman tables make the file smaller at no cost to the picture.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(3 * w);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < w; x++) rgb_at(surface, x, info.next_scanline, &row[3 * x]);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes encode_bmp(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // Each BMP row is padded to a multiple of 4 bytes: w = 5 needs 15 bytes, padded to 16.
    const int row_size = (3 * w + 3) / 4 * 4;
    const uint32_t pixel_bytes = row_size * h;
    Bytes b;
    b.reserve(54 + pixel_bytes);
    b.push_back('B');
    b.push_back('M');
    put_le(b, 54 + pixel_bytes, 4);  // file size
    put_le(b, 0, 4);                 // reserved
    put_le(b, 54, 4);                // pixel data offset
    put_le(b, 40, 4);                // BITMAPINFOHEADER
    put_le(b, w, 4);
    put_le(b, h, 4);  // positive: rows bottom to top
    put_le(b, 1, 2);  // planes
    put_le(b, 24, 2);
    put_le(b, 0, 4);  // no compression
    put_le(b, pixel_bytes, 4);
    put_le(b, 2835, 4);  // 72 dots per inch
    put_le(b, 2835, 4);
    put_le(b, 0, 4);
    put_le(b, 0, 4);
    for (int y = h - 1; y >= 0; y--) {
        for (int x = 0; x < w; x++) {
            uint8_t rgb[3];
            rgb_at(surface, x, y, rgb);
            // BMP stores each pixel as blue, green, red.
            b.push_back(rgb[2]);
            b.push_back(rgb[1]);
            b.push_back(rgb[0]);
        }
        for (int pad = 3 * w; pad < row_size; pad++) b.push_back(0);
    }
    return b;
}

Bytes encode_picture(cairo_surface_t* surface, PictureFormat format) {
    switch (format) {
        case FORMAT_PNG: return encode_png(surface);
        // JPEG always uses quality 90; FORMAT_UNKNOWN falls through to empty Bytes.
        case FORMAT_JPEG: return encode_jpeg(surface, 90);
        case FORMAT_BMP: return encode_bmp(surface);
        case FORMAT_UNKNOWN: break;
    }
    return {};
}
