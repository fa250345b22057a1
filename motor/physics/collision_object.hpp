#pragma once
// The base of everything the physics world knows: bodies and areas. It
// registers with the world when it enters the tree and leaves it on exit.
// Collision bits by value: 1 terrain and solid pieces, 2 the player, 4
// walking creatures.
#include <cstdint>
#include <vector>

#include "motor/core/node2d.hpp"

namespace motor {

class CollisionShape;
class PhysicsWorld;

class CollisionObject : public Node2D {
public:
    enum class Kind { Character, Static, Animatable, Area };

    CollisionObject() { _add_kind(NODE_KIND_COLLISION_OBJECT); }
    explicit CollisionObject(std::string name) : Node2D(std::move(name)) { _add_kind(NODE_KIND_COLLISION_OBJECT); }
    ~CollisionObject() override;

    virtual Kind kind() const = 0;
    bool is_solid() const { return kind() == Kind::Static || kind() == Kind::Animatable; }
    bool is_body() const { return kind() != Kind::Area; }

    uint32_t collision_layer = 1;
    uint32_t collision_mask = 1;

    // Shapes that are children of this object, in the order they entered.
    const std::vector<CollisionShape*>& shapes() const { return _shapes; }
    // The box around every enabled shape; false when there is none.
    bool enabled_bounds(Rect2& out) const;

    // The global transform, worked out along the chain of Node2D ancestors
    // gathered on entering the tree (no trig for unrotated, unscaled nodes).
    // `plain` tells that no node on the chain is rotated or scaled.
    Transform2D physics_transform(bool* plain = nullptr) const;
    // Moves the object by `d` in world space.
    void translate_global(Vec2 d);

    // The world this object is registered with, or null.
    PhysicsWorld* world() const { return _world; }

    void _enter_tree() override;
    void _exit_tree() override;

private:
    friend class Area;
    friend class CollisionShape;
    friend class PhysicsWorld;
    friend class SpatialGrid;
    void _add_shape(CollisionShape* s);
    void _remove_shape(CollisionShape* s);

    std::vector<CollisionShape*> _shapes;
    std::vector<const Node2D*> _chain;  // top of the transform chain first, this object last
    PhysicsWorld* _world = nullptr;
    uint64_t _serial = 0;  // new at every registration; 0 while unregistered
    // Broad-phase bookkeeping, kept by the world.
    bool _in_grid = false;
    bool _grid_body = false;  // is_body(), noted on registering (no virtual call on removal)
    // The box the world last placed it with, and when (PhysicsWorld::_moves).
    bool _placed = false;
    Rect2 _placed_box;
    uint64_t _placed_at = 0;
    int _gx0 = 0, _gy0 = 0, _gx1 = -1, _gy1 = -1;
    uint64_t _stamp = 0;
};

}  // namespace motor
