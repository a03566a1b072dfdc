// Aiming helpers shared by enemies, bosses and shots.
#include "play/aim.h"

#include <cmath>
#include <limits>

#include "core/portable_math.h"

double aim_angle(const Body& body) {
    return portable_atan2(world.player_y - body.y, world.player_x - body.x);
}

double offset_aim_angle(const Body& body) {
    return portable_atan2(world.player_y + 8 - body.y, world.player_x + 8 - body.x);
}

// t = 180 gives angle 0, and each step of t turns by RING_STEP either way.
double ring_angle(int32_t t) {
    return (t - 180) * RING_STEP;
}

// Left squared, avoiding a square root.
double distance_to_heroine_squared(const Body& body) {
    const double ex = body.x - world.player_x;
    const double ey = body.y - world.player_y;
    return ex * ex + ey * ey;
}

// The step's length is speed, pointed at the heroine's centre.
void aim_step(Body& body, double speed) {
    const double a = aim_angle(body);
    body.dx = speed * portable_cos(a);
    body.dy = speed * portable_sin(a);
}

int to_pixel(double value) {
    constexpr double LOWEST = std::numeric_limits<int>::min();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    // Checked in double before the cast, since casting a NaN or out-of-range double to int is
    // undefined.
    if (std::isnan(value)) return 0;
    if (value <= LOWEST) return std::numeric_limits<int>::min();
    if (value >= HIGHEST) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
