#pragma once
// A solid moved by code (set its position in _physics_process). A character
// standing on it is carried by its motion of the step, in x and y; a
// character it moves into is pushed out of it.
#include "motor/physics/static_body.hpp"

namespace motor {

class AnimatableBody : public StaticBody {
public:
    using StaticBody::StaticBody;
    Kind kind() const override { return Kind::Animatable; }

    // How far it moved since the end of the last physics step.
    Vec2 motion_this_step() const { return physics_transform().origin - _step_start; }

    void _enter_tree() override;

private:
    friend class PhysicsWorld;
    Vec2 _step_start;
};

}  // namespace motor
