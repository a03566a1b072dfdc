// Which drawing makes which picture file, and at what size.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// What a painter is asked to draw: a canvas of width x height, already cleared
// (transparent for PNG files, black for JPEG and BMP), and which variant and
// animation frame of its subject.
struct PictureJob {
    cairo_t* cr;
    int width;
    int height;
    int variant;
    int frame;  // 0 for the first picture of a run
};
using Painter = void (*)(const PictureJob& job);

// How one picture file is made: its size and the painter that draws it.
struct PictureRecipe {
    int width;
    int height;
    Painter paint;
    int variant;
    int frame;
};

// The recipe of a picture by its name within Graph/, or nullptr.
const PictureRecipe* find_recipe(const std::string& name);
// Draws it into a new ARGB surface (the caller destroys it), or nullptr.
cairo_surface_t* render_picture(const std::string& name);
// Every picture file of the catalogue drawn with Cairo, once each, in catalogue
// order: all but the stage previews, which are drawn from the rooms themselves.
std::vector<std::string> pack_picture_names();
