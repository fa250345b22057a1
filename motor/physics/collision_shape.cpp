#include "motor/physics/collision_shape.hpp"

#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_object.hpp"
#include "motor/physics/physics_world.hpp"

namespace motor {

bool CollisionShape::is_turned() const {
    double r = global_transform().rotation();
    return std::abs(std::sin(r)) > std::sqrt(0.5);
}

void CollisionShape::set_disabled(bool disabled) {
    if (_disabled == disabled) return;
    _disabled = disabled;
    if (_owner && _owner->world()) _owner->world()->object_changed(_owner);
}

void CollisionShape::set_disabled_deferred(bool disabled) {
    if (!tree()) {
        set_disabled(disabled);
        return;
    }
    tree()->server<PhysicsWorld>().defer(this, [this, disabled] { set_disabled(disabled); });
}

void CollisionShape::_enter_tree() {
    if (auto* obj = dynamic_cast<CollisionObject*>(parent())) {
        _owner = obj;
        obj->_add_shape(this);
    }
}

void CollisionShape::_exit_tree() {
    if (_owner) _owner->_remove_shape(this);
    _owner = nullptr;
}

}  // namespace motor
