/*
 * Works out where the view is centred. The target is the global position plus offset, held inside
 * the limits, and update() moves a smoothed centre part of the way towards it. The tree's
 * CameraServer records which camera is current, so make_current() outside a tree only sets a flag
 * that _enter_tree() picks up.
 */
#include "motor/render/camera.hpp"

#include <algorithm>

#include "motor/core/scene_tree.hpp"
#include "motor/render/camera_server.hpp"

namespace motor {

namespace {
double limit_axis(double c, int lo, int hi, double half) {
    // A range smaller than the view keeps its low edge in sight.
    if (c + half > hi) c = hi - half;
    // The low edge is tested last, so it wins: with lo 0, hi 300, half 240, a centre of 200 goes
    // to 60, then to 240.
    if (c - half < lo) c = lo + half;
    return c;
}
}  // namespace

Vec2 Camera::_limited(Vec2 c) const {
    return {limit_axis(c.x, limit_left, limit_right, VIEW_W / 2), limit_axis(c.y, limit_top, limit_bottom, VIEW_H / 2)};
}

Vec2 Camera::target_center() const { return _limited(global_position() + offset); }

void Camera::reset_smoothing() { _smoothed = target_center(); }

void Camera::make_current() {
    if (!tree()) {
        _current_on_enter = true;
        return;
    }
    tree()->server<CameraServer>().set_current(this);
    reset_smoothing();
}

bool Camera::is_current() const {
    if (!tree()) return false;
    CameraServer* s = tree()->find_server<CameraServer>();
    return s && s->current_camera() == this;
}

void Camera::update(double dt) {
    if (!position_smoothing_enabled) {
        _smoothed = target_center();
        return;
    }
    // Capped at 1 so that a long frame lands on the target instead of passing it: speed 5 with dt
    // 0.5 would give 2.5.
    double k = std::clamp(position_smoothing_speed * dt, 0.0, 1.0);
    _smoothed = _limited(_smoothed + (target_center() - _smoothed) * k);
}

Vec2 Camera::get_screen_center() const {
    // Limited again because the limits are public and may have changed since the last update().
    return position_smoothing_enabled ? _limited(_smoothed) : target_center();
}

Rect2 Camera::view_rect() const {
    Vec2 c = get_screen_center();
    return {c.x - VIEW_W / 2, c.y - VIEW_H / 2, VIEW_W, VIEW_H};
}

void Camera::_enter_tree() {
    bool wanted = _current_on_enter;
    _current_on_enter = false;
    if (!enabled) return;
    if (wanted || !tree()->server<CameraServer>().current_camera()) make_current();
}

void Camera::_exit_tree() {
    if (CameraServer* s = tree()->find_server<CameraServer>(); s && s->current_camera() == this) s->set_current(nullptr);
}

}  // namespace motor
