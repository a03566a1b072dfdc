// Helpers shared by enemies, bosses and shots: aiming at the heroine and the
// pixel a position is drawn at.
#pragma once

#include "core/world.h"

// Angle from the body's centre to the heroine's.
double aim_angle(const Body& body);
// As aim_angle, but towards a point 8 pixels right of and below her centre.
double offset_aim_angle(const Body& body);
// Consecutive even timer values lie 36 degrees apart around the ring.
constexpr double RING_STEP = DEGREE * 18;
double ring_angle(int32_t t);
// Squared distance from the body's centre to the heroine's.
double distance_to_heroine_squared(const Body& body);

// Aims the body's step at the heroine at the given speed.
void aim_step(Body& body, double speed);

// A coordinate truncated toward zero, as drawing takes it. Values beyond the
// int range (a health bar scaled by 0.001) stop at its ends instead of
// overflowing.
int to_pixel(double value);
