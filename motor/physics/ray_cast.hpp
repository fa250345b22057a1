#pragma once
// A ray from this node to target_position (local), against solids on its
// mask's layers. Updated at every physics step; force_raycast_update() asks
// now. It ignores the collision object it is a child of and one-way solids.
#include "motor/core/handle.hpp"
#include "motor/core/node2d.hpp"

namespace motor {

class CollisionObject;
class TileLayer;

class RayCast : public Node2D {
public:
    using Node2D::Node2D;

    Vec2 target_position{0.0, 50.0};
    uint32_t collision_mask = 1;
    bool enabled = true;
    bool exclude_parent = true;

    bool is_colliding() const { return _colliding; }
    Vec2 get_collision_point() const { return _point; }
    Vec2 get_collision_normal() const { return _normal; }
    // The body hit, or the tile layer whose cell was hit; null when none.
    Node* get_collider() const;

    void force_raycast_update();

    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool _colliding = false;
    Vec2 _point, _normal;
    Handle<Node> _collider;
};

}  // namespace motor
