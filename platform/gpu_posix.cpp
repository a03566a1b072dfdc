/*
 * Reports a GPU when a DRM or NVIDIA device node exists.
 */
#include <unistd.h>

#include "platform/system.h"

bool has_gpu_device() {
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0;
}
