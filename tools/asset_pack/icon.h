// The game's icon for desktop menus: vu standing on an アシバ, at every size
// desktops ask for.
#pragma once

#include <string>

// Writes dir/NxN/apps/nuika.png for each size (the hicolor theme's layout), the
// same bytes on every run. False with a reason when a file cannot be written.
bool write_icons(const std::string& dir, std::string* error);
