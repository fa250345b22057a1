/*
 * Turns elapsed time into a frame index of the current animation and draws that frame's region of
 * its texture. play() and stop() only switch the clock that advance() follows, while drawing and
 * measuring read the same animation name and index. Without a matching frame nothing is drawn.
 */
#include "motor/render/animated_sprite.hpp"

#include <algorithm>

#include "motor/core/interval.hpp"
#include "motor/core/log.hpp"
#include "motor/render/canvas.hpp"

namespace motor {

void AnimatedSprite::play(const std::string& name) {
    std::string want = name.empty() ? _animation : name;
    if (!frames || !frames->has_animation(want)) {
        log_error("AnimatedSprite " + this->name() + ": no animation '" + want + "'");
        return;
    }
    // After stop() the same animation skips this block and resumes with its frame and time kept.
    if (want != _animation || _finished) {
        _animation = want;
        _frame = 0;
        _time = 0.0;
        _finished = false;
        frame_changed.emit();
    }
    _playing = true;
}

void AnimatedSprite::stop() { _playing = false; }

void AnimatedSprite::set_animation(const std::string& name) {
    if (name == _animation) return;
    _animation = name;
    _frame = 0;
    _time = 0.0;
    _finished = false;
}

void AnimatedSprite::set_frame(int frame) {
    int n = frames ? frames->get_frame_count(_animation) : 0;
    // With 4 frames, 9 becomes 3. The inner max keeps the upper bound at 0 when there are no
    // frames, as clamp needs a valid range.
    _frame = std::clamp(frame, 0, std::max(0, n - 1));
    _time = 0.0;
    _finished = false;
}

void AnimatedSprite::advance(double dt) {
    if (!_playing || !frames) return;
    const int n = frames->get_frame_count(_animation);
    const double fps = frames->get_animation_speed(_animation) * speed_scale;
    // Guards the division below; a zero or negative speed_scale holds the frame.
    if (n == 0 || fps <= 0.0) return;
    const double step = 1.0 / fps;
    _time += dt;
    // A frame ends on the frame its time comes, though the sum falls a hair short.
    while (interval_reached(_time, step, dt)) {
        // Subtracting keeps the remainder: at 10 frames a second, a dt of 0.25 from zero passes
        // two frames and carries about 0.05 s on.
        _time -= step;
        if (_frame + 1 < n) {
            ++_frame;
            frame_changed.emit();
        } else if (frames->get_animation_loop(_animation)) {
            _frame = 0;
            frame_changed.emit();
        } else {
            // The state is settled before the signal, so a handler that calls play() restarts from
            // frame 0, and the return leaves that restart alone.
            _time = 0.0;
            _playing = false;
            _finished = true;
            animation_finished.emit();
            return;
        }
    }
}

Vec2 AnimatedSprite::frame_size() const {
    const SpriteFrames::Frame* f = frames ? frames->get_frame(_animation, _frame) : nullptr;
    return f ? f->region.size : Vec2{};
}

Rect2 AnimatedSprite::get_rect() const {
    Vec2 size = frame_size();
    Vec2 pos = offset;
    // A 32 by 16 frame with no offset starts at (-16, -8).
    if (centered) pos = pos - size * 0.5;
    return {pos, size};
}

bool AnimatedSprite::_draw_bounds(Rect2& local) const {
    local = get_rect();
    return true;
}

void AnimatedSprite::_draw(Canvas& canvas) {
    const SpriteFrames::Frame* f = frames ? frames->get_frame(_animation, _frame) : nullptr;
    if (!f) return;
    canvas.draw_texture_rect_region(f->texture, get_rect(), f->region, Color{}, flip_h, flip_v);
}

}  // namespace motor
