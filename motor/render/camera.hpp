#pragma once
// The camera of the world layer: the view (480 x 270) is centred on the
// camera's global position plus offset, optionally eased towards it
// (position smoothing), and kept inside its limits (the view never shows
// beyond them). Making a camera current snaps it to its target. The first
// enabled camera to enter a tree without a current camera becomes current.
#include "motor/core/node2d.hpp"

namespace motor {

class Camera : public Node2D {
public:
    static constexpr int NO_LIMIT = 10000000;
    static constexpr double VIEW_W = 480.0;
    static constexpr double VIEW_H = 270.0;

    using Node2D::Node2D;

    Vec2 offset;
    bool enabled = true;
    bool position_smoothing_enabled = false;
    double position_smoothing_speed = 5.0;  // fraction of the distance per second (times dt)
    int limit_left = -NO_LIMIT;
    int limit_top = -NO_LIMIT;
    int limit_right = NO_LIMIT;
    int limit_bottom = NO_LIMIT;

    // Before the camera is in a tree: it becomes current when it enters.
    void make_current();
    bool is_current() const;
    // Jumps to the target at once (no easing this time).
    void reset_smoothing();

    // The centre of what the camera shows now, and the visible world rectangle.
    Vec2 get_screen_center() const;
    Rect2 view_rect() const;
    // Where the camera is heading: global position + offset, inside the limits.
    Vec2 target_center() const;

    // One frame of easing (the camera server calls it).
    void update(double dt);

    void _enter_tree() override;
    void _exit_tree() override;

private:
    Vec2 _limited(Vec2 center) const;
    Vec2 _smoothed;
    bool _current_on_enter = false;
};

}  // namespace motor
