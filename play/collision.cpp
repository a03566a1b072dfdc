#include "play/collision.h"

#include "play/player.h"
#include "core/world.h"

namespace {

// A solid box seen by the resolver: the vertical tests allow a tolerance at the
// top (top_grip) and the horizontal ones at the left edge (side_grip).
struct SolidBox {
    double x;
    double y;
    int32_t width;
    int32_t height;
    int32_t top_grip;
    int32_t side_grip;
};

void land(double y) {
    if (world.hold[BUTTON_JUMP] == 0) world.jump_timer = JUMP_TIMER_LANDED;
    world.player_y = y;
    world.contact_flag = 1;
}

void stop_at(double y) {
    world.player_y = y;
    world.contact_flag = 1;
}

// Under normal gravity she lands on the top; upside down on the underside. The
// tests keep their order for objects, and swap it for nuika squares.
bool push_vertically(const SolidBox& box, bool underside_first) {
    const double top_edge = world.player_y - HEROINE_HALF;
    const double bottom_edge = world.player_y + HEROINE_HALF;
    const bool above = top_edge < box.y + box.top_grip;
    const bool below = bottom_edge > box.y + box.height;
    const double on_top = box.y - HEROINE_HALF;
    const double underneath = box.y + box.height + HEROINE_HALF;
    const bool upright = world.gravity_dir == 1;

    if (!underside_first) {
        if (above) {
            upright ? land(on_top) : stop_at(on_top);
            return true;
        }
        if (below) {
            upright ? stop_at(underneath) : land(underneath);
            return true;
        }
        return false;
    }
    if (below) {
        land(underneath);
        return true;
    }
    if (above) {
        stop_at(on_top);
        return true;
    }
    return false;
}

void push_out(const SolidBox& box, bool underside_first) {
    world.contact_flag = 0;
    if (push_vertically(box, underside_first)) return;
    if (world.player_x - HEROINE_HALF < box.x + box.side_grip) {
        world.player_x = box.x - HEROINE_HALF;
        world.contact_flag = 1;
    } else if (world.player_x + HEROINE_HALF > box.x + box.width) {
        world.player_x = box.x + box.width + HEROINE_HALF;
        world.contact_flag = 1;
    } else {
        // Deep inside: back to where the frame began.
        world.player_x = world.prev_x;
        world.player_y = world.prev_y;
    }
}

}  // namespace

void resolve_object_collision(int32_t index) {
    const StageObject& o = world.stage_objects[index];
    // Objects of 100 pixels or more give a wider grip, one pixel per hundred.
    const SolidBox box = {o.x, o.y, o.width, o.height, o.height / 100, o.width / 100};
    push_out(box, false);
}

void resolve_nuika_collision(int32_t slot) {
    constexpr int32_t SIZE = 50;
    constexpr int32_t GRIP = 5;
    const SolidBox box = {static_cast<double>(world.nuika.x[slot]),
                          static_cast<double>(world.nuika.y[slot]),
                          SIZE,
                          SIZE,
                          GRIP,
                          GRIP};
    push_out(box, world.gravity_dir != 1);
}
