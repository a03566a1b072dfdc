// The runner's trace: one JSON object per frame with the world's variables and,
// on request, the non-free records of the tables.
#pragma once

#include <string>

// The trace line's fields after "frame", without braces.
std::string trace_fields(bool with_tables);
