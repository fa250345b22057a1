#pragma once
// Tweens animate any value through a setter. Steps run in sequence; a step
// added after parallel() runs together with the one before it. A tween is
// owned by a node and dies with it; it follows its owner's process mode.
#include <functional>
#include <memory>
#include <vector>

#include "motor/core/math.hpp"

namespace motor {

class Node;

class Tween {
public:
    enum class Trans { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
    enum class Ease { In, Out, InOut, OutIn };

    explicit Tween(Node* owner);

    // A number from `from` to `to`; with a getter, `from` is read when the
    // step starts.
    Tween& tween_method(std::function<void(double)> setter, double from, double to, double duration);
    Tween& tween_property(std::function<double()> getter, std::function<void(double)> setter, double to,
                          double duration);
    Tween& tween_vec2(std::function<void(Vec2)> setter, Vec2 from, Vec2 to, double duration);
    Tween& tween_vec2_property(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                               double duration);
    Tween& tween_color(std::function<void(Color)> setter, Color from, Color to, double duration);
    Tween& tween_callback(std::function<void()> fn);
    Tween& tween_interval(double duration);

    // The next step runs together with the last one.
    Tween& parallel();
    // Every step runs together.
    Tween& set_parallel(bool on = true);
    // Transition and ease for the last step and for the steps after it.
    Tween& set_trans(Trans t);
    Tween& set_ease(Ease e);
    // 0 loops forever.
    Tween& set_loops(int loops = 0);
    Tween& on_finished(std::function<void()> fn);
    // Keep running while the tree is paused.
    Tween& set_process_always(bool on = true);

    void kill();
    bool is_running() const { return !_dead && !_finished; }
    bool is_valid() const { return !_dead; }

    static double ease(double t, Trans trans, Ease ease);

    // Run by the scene tree; returns false once the tween is done.
    bool advance(double dt);
    uint64_t owner_id() const { return _owner; }
    bool process_always() const { return _always; }

private:
    struct Tweener {
        std::function<void(double)> apply;  // eased progress 0..1
        std::function<void()> start;        // read the start value
        double duration = 0.0;
        double elapsed = 0.0;
        Trans trans = Trans::Linear;
        Ease ease = Ease::InOut;
        bool started = false;
        bool done = false;
    };
    Tween& _add(Tweener t);

    uint64_t _owner = 0;
    std::vector<std::vector<Tweener>> _steps;
    size_t _current = 0;
    bool _next_parallel = false;
    bool _all_parallel = false;
    Trans _trans = Trans::Linear;
    Ease _ease = Ease::InOut;
    int _loops = 1;
    int _loops_done = 0;
    bool _always = false;
    bool _dead = false;
    bool _finished = false;
    std::function<void()> _on_finished;
};

}  // namespace motor
