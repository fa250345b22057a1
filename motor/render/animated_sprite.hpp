#pragma once
// A picture that plays named animations of a SpriteFrames set in _process.
// A looping animation wraps; one that does not loop stops on its last frame
// once that frame's time is over and emits animation_finished.
// play() of the animation already playing lets it run on, unless it has
// finished: then it starts again from its first frame.
#include <memory>
#include <string>

#include "motor/core/node2d.hpp"
#include "motor/core/signal.hpp"
#include "motor/render/sprite_frames.hpp"

namespace motor {

class AnimatedSprite : public Node2D {
public:
    using Node2D::Node2D;

    std::shared_ptr<SpriteFrames> frames;
    bool centered = true;
    Vec2 offset;
    bool flip_h = false;
    bool flip_v = false;
    double speed_scale = 1.0;

    Signal<> animation_finished;
    Signal<> frame_changed;

    // name empty: the current animation.
    void play(const std::string& name = "");
    void stop();  // pauses on the current frame
    bool is_playing() const { return _playing; }
    // Switches animation without playing (frame 0); the same name changes nothing.
    void set_animation(const std::string& name);
    const std::string& get_animation() const { return _animation; }
    int get_frame() const { return _frame; }
    // Jumps to a frame (clamped) and restarts its time.
    void set_frame(int frame);
    // A non-looping animation that reached its end.
    bool is_finished() const { return _finished; }

    Vec2 frame_size() const;
    Rect2 get_rect() const;

    // Advances by dt seconds (called from _process; tests may call it).
    void advance(double dt);

    void _process(double dt) override { advance(dt); }
    void _draw(Canvas& canvas) override;
    bool _draw_bounds(Rect2& local) const override;

private:
    std::string _animation;
    int _frame = 0;
    double _time = 0.0;  // within the current frame
    bool _playing = false;
    bool _finished = false;
};

}  // namespace motor
