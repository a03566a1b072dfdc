#include "platform/system.h"

// Direct3D is always there: without a graphics card Windows draws through its
// own software device, which SDL's Direct3D renderer uses like any other.
bool has_gpu_device() {
    return true;
}
