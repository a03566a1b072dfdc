// One PNG showing every picture of the pack, each shrunk into a labelled cell on a
// checkered ground (so transparency shows), for looking the pack over.
#pragma once

#include <string>

// Pictures whose names contain `filter`, or any of its '|'-separated parts (all
// when empty). False with a reason
// when nothing matched or the file could not be written.
bool write_contact_sheet(const std::string& path, const std::string& filter, std::string* error);
