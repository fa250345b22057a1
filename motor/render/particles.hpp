#pragma once
// A CPU particle emitter. Particles live in the world: once emitted they no
// longer follow the emitter. `amount` particles are emitted per `lifetime`
// cycle, spread over the cycle (explosiveness 0) or all at its start
// (explosiveness 1); a continuous emitter thus shows `amount` particles at a
// time. A one-shot emitter runs one cycle, then stops emitting and emits
// `finished` when its last particle dies. Random draws come from the tree's
// random source, so seeded runs repeat exactly.
#include <memory>
#include <vector>

#include "motor/core/node2d.hpp"
#include "motor/core/signal.hpp"
#include "motor/render/gradient.hpp"
#include "motor/render/texture.hpp"

namespace motor {

class Particles : public Node2D {
public:
    static constexpr double DEFAULT_GRAVITY_Y = 98.0;

    enum class EmissionShape { Point, Sphere, Box };

    using Node2D::Node2D;

    int amount = 8;
    double lifetime = 1.0;
    std::shared_ptr<Texture> texture;  // null: 1-pixel squares
    bool emitting = true;
    bool one_shot = false;
    double explosiveness = 0.0;  // 0..1

    Vec2 direction{1.0, 0.0};
    double spread = 45.0;  // degrees either side of direction
    double initial_velocity_min = 0.0;
    double initial_velocity_max = 0.0;
    double scale_min = 1.0;
    double scale_max = 1.0;
    double angle_min = 0.0;  // degrees
    double angle_max = 0.0;
    double angular_velocity_min = 0.0;  // degrees per second
    double angular_velocity_max = 0.0;
    Vec2 gravity{0.0, DEFAULT_GRAVITY_Y};
    EmissionShape emission_shape = EmissionShape::Point;
    double emission_sphere_radius = 1.0;
    Vec2 emission_box_extents{1.0, 1.0};  // half sizes
    Color color;
    Gradient color_ramp;  // over each particle's life; empty: white

    Signal<> finished;

    // Kills every particle and starts a new cycle, emitting.
    void restart();
    int alive_count() const;

    struct Particle {
        Vec2 position;  // world
        Vec2 velocity;
        double age = 0.0;
        double angle = 0.0;  // radians
        double spin = 0.0;
        double scale = 1.0;
        bool alive = false;
    };
    const std::vector<Particle>& particles() const { return _particles; }

    // Advances by dt seconds (called from _process).
    void advance(double dt);

    void _ready() override;
    void _process(double dt) override { advance(dt); }
    void _draw(Canvas& canvas) override;

private:
    void _spawn(Particle& p, double already);
    double _rand(double lo, double hi);

    std::vector<Particle> _particles;
    double _cycle_time = 0.0;
    bool _started = false;
    bool _cycle_done = false;  // one-shot: the single cycle has been emitted
    bool _was_alive = false;
};

}  // namespace motor
