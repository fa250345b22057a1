#pragma once
// A shape of the collision object it is a child of. Its position is the
// shape's offset from the object's origin. Shapes stay axis-aligned: a node
// turned a quarter turn swaps width and height, other angles and scale are
// not used.
#include "motor/core/node2d.hpp"
#include "motor/physics/shape2d.hpp"

namespace motor {

class CollisionObject;

class CollisionShape : public Node2D {
public:
    using Node2D::Node2D;
    CollisionShape() = default;
    explicit CollisionShape(Shape2D shape, std::string name = "") : Node2D(std::move(name)), shape(shape) {}

    Shape2D shape;
    // A one-way shape of a solid blocks only a body moving down onto its top.
    bool one_way = false;

    bool is_disabled() const { return _disabled; }
    // Takes effect at once.
    void set_disabled(bool disabled);
    // Takes effect at the end of the physics step (or of the frame outside
    // physics), so queries of the running step still see the old state.
    void set_disabled_deferred(bool disabled);

    // The collision object this shape belongs to (its parent), or null.
    CollisionObject* owner_object() const { return _owner; }
    // Centre in world space and whether the node is turned a quarter turn.
    void placement(Vec2& center, bool& turned) const;
    Rect2 global_bounds() const;

    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool _disabled = false;
    CollisionObject* _owner = nullptr;
};

}  // namespace motor
