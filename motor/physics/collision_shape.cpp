/*
 * Places a shape in the world through its owner's ancestor chain and links it to that owner while
 * both are in the tree. A shape whose parent is no collision object keeps a null owner and falls
 * back to its own global transform. Switching it on or off makes the owner's world place the owner
 * again.
 */
#include "motor/physics/collision_shape.hpp"

#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_object.hpp"
#include "motor/physics/physics_world.hpp"

namespace motor {

void CollisionShape::placement(Vec2& center, bool& turned) const {
    if (!_owner) {
        Transform2D t = global_transform();
        center = t.origin;
        // The limit is the sine of 45 degrees: a quarter turn gives 1 and counts as turned, a half
        // turn gives about 0 and does not.
        turned = std::abs(std::sin(t.rotation())) > std::sqrt(0.5);
        return;
    }
    bool plain = false;
    Transform2D t = _owner->physics_transform(&plain);
    if (rotation == 0.0 && scale == Vec2{1.0, 1.0}) {
        center = t.xform(position);
    } else {
        t = t * transform();
        center = t.origin;
        plain = false;
    }
    turned = !plain && std::abs(std::sin(t.rotation())) > std::sqrt(0.5);
}

Rect2 CollisionShape::global_bounds() const {
    Vec2 c;
    bool turned;
    placement(c, turned);
    return shape.bounds(c, turned);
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
