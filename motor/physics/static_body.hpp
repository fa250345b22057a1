#pragma once
// A solid that stays where it is put: it blocks character bodies whose mask
// holds its layer.
#include "motor/physics/collision_object.hpp"

namespace motor {

class StaticBody : public CollisionObject {
public:
    using CollisionObject::CollisionObject;
    Kind kind() const override { return Kind::Static; }
};

}  // namespace motor
