#include "menus/time_fields.h"

namespace {
const char* pad(int32_t value) {
    return value <= 9 ? "0" : "";
}
}  // namespace

TimeFields time_fields(int32_t t) {
    // Widened before the cast: a time read from a foreign file may be any word.
    const int32_t quick = static_cast<int32_t>(static_cast<int64_t>(t * 1.65) % 99);
    const int32_t values[3] = {t / 3600, (t / 60) % 60, quick};
    return {{pad(values[0]), pad(values[1]), pad(values[2])}, {values[0], values[1], values[2]}};
}
