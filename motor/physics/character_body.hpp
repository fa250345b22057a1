#pragma once
// A body moved by its own code through move_and_slide: x first, then y,
// against the solids on its mask's layers (by the box around its shapes;
// the game has no slopes). It stops at contact and loses the blocked part of
// its velocity. Character bodies never block each other.
#include "motor/core/handle.hpp"
#include "motor/physics/collision_object.hpp"

namespace motor {

class CharacterBody : public CollisionObject {
public:
    // A body standing on a floor (not rising) keeps to it within this
    // distance, so standing still with no gravity stays "on the floor".
    static constexpr double FLOOR_SNAP = 1.0;

    using CollisionObject::CollisionObject;
    Kind kind() const override { return Kind::Character; }

    // px/s; read and written by others (a trampoline sets it).
    Vec2 velocity;

    // One step of motion (velocity x the physics step). First follows the
    // floor body's motion and leaves any solid it overlaps (teleported, a
    // platform switched on around it) by the shortest way. True when the
    // move touched anything.
    bool move_and_slide();

    // As of the last move.
    bool is_on_floor() const { return _on_floor; }
    bool is_on_ceiling() const { return _on_ceiling; }
    bool is_on_wall() const { return _on_wall; }
    // -1: a wall on the left, +1 on the right, 0: none.
    int wall_side() const { return _wall_side; }
    // The body stood on (null on tiles or in the air).
    CollisionObject* floor_body() const { return _floor_body.get(); }

    void _exit_tree() override;

private:
    friend class PhysicsWorld;
    // Follows the part of the floor body's motion not followed yet.
    bool _follow_floor();  // true when it moved
    // Leaves every solid it overlaps; true when it moved.
    bool _push_out();
    void _set_box_position(const Rect2& from, const Rect2& to);

    bool _on_floor = false, _on_ceiling = false, _on_wall = false;
    int _wall_side = 0;
    Handle<CollisionObject> _floor_body;
    Vec2 _floor_last;
};

}  // namespace motor
