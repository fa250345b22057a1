/*
 * Simulates a pool of `amount` particle slots. advance() first ages and moves the living
 * particles, then emits into the slots whose moment in the cycle falls inside the step, and
 * _draw() paints the living ones in world coordinates. restart() empties the pool and resets the
 * cycle clock that advance() carries from step to step.
 */
#include "motor/render/particles.hpp"

#include <algorithm>
#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/render/canvas.hpp"

namespace motor {

double Particles::_rand(double lo, double hi) {
    // An empty or reversed range gives lo without a draw, so a fixed setting takes nothing from
    // the random sequence.
    if (hi <= lo) return lo;
    Random& r = tree() ? tree()->random() : Random::global();
    return r.range(lo, hi);
}

void Particles::_ready() {
    if (emitting) restart();
}

void Particles::restart() {
    _particles.assign(static_cast<size_t>(std::max(0, amount)), Particle{});
    _cycle_time = 0.0;
    _started = false;
    _cycle_done = false;
    emitting = true;
}

int Particles::alive_count() const {
    int n = 0;
    for (const Particle& p : _particles) n += p.alive ? 1 : 0;
    return n;
}

void Particles::_spawn(Particle& p, double already) {
    Transform2D g = global_transform();
    Vec2 local;
    if (emission_shape == EmissionShape::Sphere) {
        // Uniform in the disc.
        double a = _rand(0.0, 2 * PI), r = emission_sphere_radius * std::sqrt(_rand(0.0, 1.0));
        local = {std::cos(a) * r, std::sin(a) * r};
    } else if (emission_shape == EmissionShape::Box) {
        local = {_rand(-emission_box_extents.x, emission_box_extents.x),
                 _rand(-emission_box_extents.y, emission_box_extents.y)};
    }
    p.position = g.xform(local);
    double base = std::atan2(direction.y, direction.x);
    double a = base + _rand(-spread, spread) * PI / 180.0;
    double speed = _rand(initial_velocity_min, initial_velocity_max);
    // basis_xform leaves out the translation: the emitter's rotation and scale affect the
    // velocity, its position does not.
    p.velocity = g.basis_xform(Vec2{std::cos(a), std::sin(a)} * speed);
    p.angle = _rand(angle_min, angle_max) * PI / 180.0;
    p.spin = _rand(angular_velocity_min, angular_velocity_max) * PI / 180.0;
    p.scale = _rand(scale_min, scale_max);
    p.age = 0.0;
    p.alive = true;
    // Catch up with the part of the frame after its emission time.
    if (already > 0) {
        p.velocity += gravity * already;
        p.position += p.velocity * already;
        p.angle += p.spin * already;
        p.age = already;
    }
}

void Particles::advance(double dt) {
    if (static_cast<int>(_particles.size()) != std::max(0, amount)) _particles.resize(std::max(0, amount));
    if (lifetime <= 0 || _particles.empty() || dt <= 0) return;
    // A step is cut to one lifetime, so a long frame crosses the end of the cycle at most once.
    dt = std::min(dt, lifetime);
    for (Particle& p : _particles) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= lifetime) {
            p.alive = false;
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Slot i is emitted at span * i / n into each cycle.
    if (emitting && !_cycle_done) {
        const int n = static_cast<int>(_particles.size());
        const double span = lifetime * (1.0 - std::clamp(explosiveness, 0.0, 1.0));
        const double from = _started ? _cycle_time : -1.0;  // the first frame includes time 0
        const double to = _cycle_time + dt;
        _started = true;
        const bool wraps = to >= lifetime;
        for (int i = 0; i < n; ++i) {
            double t = span * i / n;
            // With 4 slots, lifetime 1 and explosiveness 0 the moments are 0, 0.25, 0.5 and 0.75.
            // A step from 0.7 to 0.8 emits slot 3, already 0.05 old. A step from 0.9 to 1.1 wraps
            // and emits slot 0 through the second branch, already 0.1 old.
            if (t > from && t <= to)
                _spawn(_particles[i], to - t);
            else if (wraps && !one_shot && t + lifetime > from && t + lifetime <= to)
                _spawn(_particles[i], to - t - lifetime);
        }
        if (wraps) {
            if (one_shot) _cycle_done = true;
            // The time past the end is carried into the next cycle, so the rhythm does not drift
            // with the frame length.
            _cycle_time = to - lifetime;
        } else {
            _cycle_time = to;
        }
    }
    if (one_shot && _cycle_done) emitting = false;
    const bool alive = alive_count() > 0;
    // _was_alive limits the signal to the step in which the last living particle dies; without it,
    // the signal would repeat on every later step.
    if (one_shot && _cycle_done && _was_alive && !alive) finished.emit();
    _was_alive = alive;
}

void Particles::_draw(Canvas& canvas) {
    canvas.set_transform(canvas.view_transform());  // particles are in world coordinates
    for (const Particle& p : _particles) {
        if (!p.alive) continue;
        Color c = color * color_ramp.sample(p.age / lifetime);
        if (c.a <= 0.0f) continue;
        // Built anew from the view for each particle, so no particle inherits the transform of the
        // one before.
        canvas.set_transform(canvas.view_transform() * Transform2D::make(p.position, p.angle, {p.scale, p.scale}));
        if (texture) {
            Vec2 size = texture->size();
            canvas.draw_texture_rect(texture, Rect2(size * -0.5, size), c);
        } else {
            canvas.draw_rect(Rect2(-0.5, -0.5, 1, 1), c);
        }
    }
}

}  // namespace motor
