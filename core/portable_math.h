// Sine, cosine and arc tangent computed the same way on every system.
//
// The C libraries round these in the last bit each in their own way (glibc and
// the Windows runtime differ, and glibc itself differs between processors),
// and one bit of a shot's speed is enough for a replay to play out
// differently. These use only IEEE additions, multiplications and divisions,
// which every system rounds alike, and carry about 100 bits through the work,
// so that they nearly always give the correctly rounded result (as glibc
// nearly always does too).
#pragma once

double portable_sin(double x);
double portable_cos(double x);
// The angle of the point (x, y), in (-π, π], with the C library's signed zeros
// and infinities.
double portable_atan2(double y, double x);
