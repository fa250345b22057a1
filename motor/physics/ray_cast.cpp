/*
 * Asks the physics world for the first solid along the node's ray and keeps the answer until the
 * next update. The node is registered with that world from _enter_tree to _exit_tree.
 */
#include "motor/physics/ray_cast.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_object.hpp"
#include "motor/physics/physics_world.hpp"
#include "motor/physics/tile_layer.hpp"

namespace motor {

Node* RayCast::get_collider() const { return _collider.get(); }

// The old answer is cleared first, so a disabled ray, one outside the tree or a miss reads as not
// colliding. The point and normal keep their last values then, so check is_colliding() before
// using them.
void RayCast::force_raycast_update() {
    _colliding = false;
    _collider.reset();
    if (!enabled || !tree()) return;
    const Node* p = parent();
    const CollisionObject* exclude = exclude_parent && p && p->is_kind(NODE_KIND_COLLISION_OBJECT)
                                         ? static_cast<const CollisionObject*>(p)
                                         : nullptr;
    Transform2D t = global_transform();
    Vec2 from = t.origin;
    Vec2 to = t.xform(target_position);
    PhysicsWorld::RayHit h = tree()->server<PhysicsWorld>().intersect_ray(from, to, collision_mask, exclude);
    if (!h.hit) return;
    _colliding = true;
    _point = h.point;
    _normal = h.normal;
    if (h.contact.body)
        _collider = Handle<Node>(h.contact.body);
    else if (h.contact.tile_layer)
        _collider = Handle<Node>(h.contact.tile_layer);
}

void RayCast::_enter_tree() { tree()->server<PhysicsWorld>().add_ray(this); }

void RayCast::_exit_tree() {
    if (auto* w = tree()->find_server<PhysicsWorld>()) w->remove_ray(this);
    _colliding = false;
    _collider.reset();
}

}  // namespace motor
