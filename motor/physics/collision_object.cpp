#include "motor/physics/collision_object.hpp"

#include <algorithm>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/physics_world.hpp"

namespace motor {

CollisionObject::~CollisionObject() {
    // Normally gone on _exit_tree; this covers an object destroyed while
    // still registered.
    if (_world) _world->remove_object(this);
}

bool CollisionObject::enabled_bounds(Rect2& out) const {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const CollisionShape* s : _shapes) {
        if (s->is_disabled()) continue;
        Rect2 sb = s->global_bounds();
        if (!any) {
            l = sb.left();
            t = sb.top();
            r = sb.right();
            b = sb.bottom();
            any = true;
        } else {
            l = std::min(l, sb.left());
            t = std::min(t, sb.top());
            r = std::max(r, sb.right());
            b = std::max(b, sb.bottom());
        }
    }
    if (any) out = Rect2{l, t, r - l, b - t};
    return any;
}

void CollisionObject::_enter_tree() { tree()->server<PhysicsWorld>().add_object(this); }

void CollisionObject::_exit_tree() {
    if (_world) _world->remove_object(this);
}

void CollisionObject::_add_shape(CollisionShape* s) {
    if (std::find(_shapes.begin(), _shapes.end(), s) == _shapes.end()) _shapes.push_back(s);
    if (_world) _world->object_changed(this);
}

void CollisionObject::_remove_shape(CollisionShape* s) {
    std::erase(_shapes, s);
    if (_world) _world->object_changed(this);
}

}  // namespace motor
