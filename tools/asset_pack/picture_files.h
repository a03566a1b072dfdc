// Turning a drawn surface into the bytes of a PNG, JPEG or 24-bit BMP file, with
// nothing in them that changes from run to run (no time stamps, fixed settings).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

enum PictureFormat { FORMAT_PNG, FORMAT_JPEG, FORMAT_BMP, FORMAT_UNKNOWN };

// By the file name's extension: .png, .jpg or .bmp.
PictureFormat format_of_name(const std::string& name);

Bytes encode_png(cairo_surface_t* surface);
Bytes encode_jpeg(cairo_surface_t* surface, int quality);
Bytes encode_bmp(cairo_surface_t* surface);
Bytes encode_picture(cairo_surface_t* surface, PictureFormat format);
