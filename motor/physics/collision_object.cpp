/*
 * Ties a node to the physics world: entering the tree gathers its chain of Node2D ancestors and
 * registers it, and leaving undoes both. Shapes add and remove themselves here, and each such
 * change is reported so that the world places the object again. Bounds and the physics transform
 * are worked out afresh on each call from the shapes and the chain, not cached.
 */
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
    // Without an enabled shape `out` is left as the caller passed it, so the result must be
    // checked first.
    if (any) out = Rect2{l, t, r - l, b - t};
    return any;
}

Transform2D CollisionObject::physics_transform(bool* plain) const {
    // Outside the tree there is no chain. `plain` then speaks for this node alone, not for its
    // ancestors.
    if (_chain.empty()) {
        if (plain) *plain = rotation == 0.0 && scale == Vec2{1.0, 1.0};
        return global_transform();
    }
    Transform2D t;
    bool flat = true;
    for (const Node2D* n : _chain) {
        if (n->rotation == 0.0 && n->scale == Vec2{1.0, 1.0}) {
            t.origin = t.xform(n->position);
        } else {
            t = t * n->transform();
            flat = false;
        }
    }
    if (plain) *plain = flat;
    return t;
}

void CollisionObject::translate_global(Vec2 d) {
    if (d == Vec2{}) return;
    bool plain = true;
    // The last entry, this object, is left out: its own rotation and scale do not change how its
    // position maps to the world. Only a turned or scaled ancestor forces the slower path.
    for (size_t i = 0; i + 1 < _chain.size(); ++i)
        if (_chain[i]->rotation != 0.0 || _chain[i]->scale != Vec2{1.0, 1.0}) plain = false;
    if (plain)
        position += d;
    else
        set_global_position(global_position() + d);
}

void CollisionObject::_enter_tree() {
    _chain.clear();
    for (const Node2D* n = this; n; n = n->parent_2d()) _chain.push_back(n);
    std::reverse(_chain.begin(), _chain.end());
    tree()->server<PhysicsWorld>().add_object(this);
}

void CollisionObject::_exit_tree() {
    _chain.clear();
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
