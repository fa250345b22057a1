/*
 * Plays a list of steps, each a group of tweeners that run together, by handing eased progress to
 * their setters. The builder calls append through _add, which stamps the current curve on each
 * tweener. advance then spends a frame's time on the current group, moves on when the whole group
 * is done, and returns false once the tween has ended or died. ease holds no state and only turns
 * linear progress into curved progress.
 */
#include "motor/core/tween.hpp"

#include <cmath>

#include "motor/core/interval.hpp"
#include "motor/core/node.hpp"

namespace motor {

Tween::Tween(Node* owner) : _owner(node_id_of(owner)) {
    // Without an owner the tween is dead from the start: advance returns false at once and
    // on_finished is not called.
    if (!owner) _dead = true;
}

Tween& Tween::_add(Tweener t) {
    t.trans = _trans;
    t.ease = _ease;
    // A parallel request made before there is a step has nothing to join, so it opens the first
    // group.
    if ((_next_parallel || _all_parallel) && !_steps.empty())
        _steps.back().push_back(std::move(t));
    else
        _steps.push_back({std::move(t)});
    _next_parallel = false;
    return *this;
}

Tween& Tween::tween_method(std::function<void(double)> setter, double from, double to, double duration) {
    Tweener t;
    t.apply = [setter, from, to](double k) { setter(from + (to - from) * k); };
    t.duration = duration;
    return _add(std::move(t));
}

Tween& Tween::tween_property(std::function<double()> getter, std::function<void(double)> setter, double to,
                             double duration) {
    // start and apply are separate closures, so they share the start value through this pointer.
    // start runs again on each loop, which then begins from wherever the value stands.
    auto from = std::make_shared<double>(0.0);
    Tweener t;
    t.start = [getter, from] { *from = getter(); };
    t.apply = [setter, from, to](double k) { setter(*from + (to - *from) * k); };
    t.duration = duration;
    return _add(std::move(t));
}

Tween& Tween::tween_vec2(std::function<void(Vec2)> setter, Vec2 from, Vec2 to, double duration) {
    Tweener t;
    t.apply = [setter, from, to](double k) { setter(from.lerp(to, k)); };
    t.duration = duration;
    return _add(std::move(t));
}

Tween& Tween::tween_vec2_property(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                                  double duration) {
    auto from = std::make_shared<Vec2>();
    Tweener t;
    t.start = [getter, from] { *from = getter(); };
    t.apply = [setter, from, to](double k) { setter(from->lerp(to, k)); };
    t.duration = duration;
    return _add(std::move(t));
}

Tween& Tween::tween_color(std::function<void(Color)> setter, Color from, Color to, double duration) {
    Tweener t;
    t.apply = [setter, from, to](double k) { setter(from.lerp(to, static_cast<float>(k))); };
    t.duration = duration;
    return _add(std::move(t));
}

Tween& Tween::tween_callback(std::function<void()> fn) {
    Tweener t;
    t.apply = [fn](double k) {
        if (k >= 1.0) fn();
    };
    t.duration = 0.0;
    return _add(std::move(t));
}

Tween& Tween::tween_interval(double duration) {
    Tweener t;
    t.apply = [](double) {};
    t.duration = duration;
    return _add(std::move(t));
}

Tween& Tween::parallel() {
    _next_parallel = true;
    return *this;
}
Tween& Tween::set_parallel(bool on) {
    _all_parallel = on;
    return *this;
}
Tween& Tween::set_trans(Trans t) {
    _trans = t;
    // Only the tweener added last changes; the others in its parallel group keep the curve they
    // were given.
    if (!_steps.empty()) _steps.back().back().trans = t;
    return *this;
}
Tween& Tween::set_ease(Ease e) {
    _ease = e;
    if (!_steps.empty()) _steps.back().back().ease = e;
    return *this;
}
Tween& Tween::set_loops(int loops) {
    _loops = loops;
    return *this;
}
Tween& Tween::on_finished(std::function<void()> fn) {
    _on_finished = std::move(fn);
    return *this;
}
Tween& Tween::set_process_always(bool on) {
    _always = on;
    return *this;
}

// Only sets a flag, so a setter may kill its own tween while it runs: advance looks at the flag
// after each apply.
void Tween::kill() { _dead = true; }

bool Tween::advance(double dt) {
    if (_dead || _finished) return false;
    // A freed owner ends the tween without calling on_finished.
    if (!object_alive(_owner)) {
        _dead = true;
        return false;
    }
    if (_steps.empty()) {
        _finished = true;
        if (_on_finished) _on_finished();
        return false;
    }
    // Leftover time carries into the next step, so sequences keep exact timing;
    // zero-length steps (callbacks) that follow run in the same frame.
    while (!_dead) {
        double used = 0.0;
        bool all_done = true;
        for (size_t i = 0; i < _steps[_current].size(); ++i) {
            Tweener& t = _steps[_current][i];
            if (t.done) continue;
            if (!t.started) {
                t.started = true;
                if (t.start) t.start();
            }
            // Capped at the time left, so elapsed does not overshoot. used keeps the largest take
            // of the group: with dt 0.1 and two members 0.03 and 0.08 from their ends, 0.08 is
            // used and 0.02 carries into the next step.
            double take = std::min(dt, t.duration - t.elapsed);
            t.elapsed += take;
            used = std::max(used, take);
            // Sums of frame times miss the end by a rounding error: close enough is the end.
            if (interval_reached(t.elapsed, t.duration, dt)) t.elapsed = t.duration;
            // A zero duration counts as complete, which also avoids dividing by zero.
            double k = t.duration > 0.0 ? std::min(1.0, t.elapsed / t.duration) : 1.0;
            t.apply(ease(k, t.trans, t.ease));
            // The setter may have killed the tween or freed its owner, so the rest of the group
            // must not run.
            if (_dead || !object_alive(_owner)) return false;
            if (t.elapsed >= t.duration)
                t.done = true;
            else
                all_done = false;
        }
        if (!all_done) return true;
        dt -= used;
        if (++_current >= _steps.size()) {
            ++_loops_done;
            // With the default of 1 the first pass ends the tween; 0 never meets this test.
            if (_loops != 0 && _loops_done >= _loops) {
                _finished = true;
                if (_on_finished) _on_finished();
                return false;
            }
            _current = 0;
            double total = 0.0;
            for (auto& st : _steps)
                for (auto& t : st) {
                    t.elapsed = 0.0;
                    t.started = false;
                    t.done = false;
                    total = std::max(total, t.duration);
                }
            // No step takes any time here, so without this return the while loop would spin
            // forever inside one frame.
            if (total <= 0.0) return true;  // a loop of zero length waits for the next frame
        }
        if (dt <= 0.0) {
            // With no time left, only a group made wholly of zero-length tweeners still runs now;
            // one timed member makes the whole group wait.
            bool instant = true;
            for (auto& t : _steps[_current]) instant = instant && t.duration <= 0.0;
            if (!instant) return true;
        }
    }
    return false;
}

// The inner in is the ease-in curve, and the other modes are mirrored or halved from it. Quad at t
// 0.25 gives In 0.0625, Out 0.4375, InOut 0.125 and OutIn 0.375.
double Tween::ease(double t, Trans trans, Ease ease) {
    auto in = [trans](double x) -> double {
        switch (trans) {
            case Trans::Linear: return x;
            case Trans::Sine: return 1.0 - std::cos(x * PI / 2.0);
            case Trans::Quad: return x * x;
            case Trans::Cubic: return x * x * x;
            case Trans::Quart: return x * x * x * x;
            case Trans::Quint: return x * x * x * x * x;
            // The bare formula gives about 0.001 at 0, so the start is pinned to exactly 0.
            case Trans::Expo: return x <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * x - 10.0);
            case Trans::Circ: return 1.0 - std::sqrt(std::max(0.0, 1.0 - x * x));
            case Trans::Back: {
                // Dips below zero before rising: x 0.5 gives about -0.088, so setters can receive
                // values outside the from-to range.
                const double c1 = 1.70158, c3 = c1 + 1.0;
                return c3 * x * x * x - c1 * x * x;
            }
            case Trans::Elastic: {
                if (x <= 0.0 || x >= 1.0) return x;
                const double c4 = 2.0 * PI / 3.0;
                return -std::pow(2.0, 10.0 * x - 10.0) * std::sin((x * 10.0 - 10.75) * c4);
            }
            case Trans::Bounce: {
                auto out = [](double y) {
                    const double n1 = 7.5625, d1 = 2.75;
                    if (y < 1.0 / d1) return n1 * y * y;
                    if (y < 2.0 / d1) { y -= 1.5 / d1; return n1 * y * y + 0.75; }
                    if (y < 2.5 / d1) { y -= 2.25 / d1; return n1 * y * y + 0.9375; }
                    y -= 2.625 / d1;
                    return n1 * y * y + 0.984375;
                };
                // out is the ease-out form, so it is mirrored to match the other curves.
                return 1.0 - out(1.0 - x);
            }
        }
        return x;
    };
    if (trans == Trans::Linear) return t;
    switch (ease) {
        case Ease::In: return in(t);
        case Ease::Out: return 1.0 - in(1.0 - t);
        case Ease::InOut: return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
        case Ease::OutIn:
            return t < 0.5 ? (1.0 - in(1.0 - 2.0 * t)) / 2.0 : 0.5 + in(2.0 * t - 1.0) / 2.0;
    }
    return t;
}

}  // namespace motor
