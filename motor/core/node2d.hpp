#pragma once
// A node with a 2D transform, a z index, visibility (inherited) and modulate
// (multiplied down the tree). The transform chain runs through Node2D
// parents; any other kind of parent starts a new one.
#include "motor/core/math.hpp"
#include "motor/core/node.hpp"

namespace motor {

class Canvas;

class Node2D : public Node {
public:
    Node2D() { _add_kind(NODE_KIND_2D); }
    explicit Node2D(std::string name) : Node(std::move(name)) { _add_kind(NODE_KIND_2D); }

    Vec2 position;
    double rotation = 0.0;
    Vec2 scale{1.0, 1.0};
    int z_index = 0;
    bool z_as_relative = true;
    bool visible = true;
    Color modulate;       // applies to this node and its children
    Color self_modulate;  // applies to this node only

    Transform2D transform() const { return Transform2D::make(position, rotation, scale); }
    Transform2D global_transform() const;
    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 p);
    Vec2 to_local(Vec2 global_point) const { return global_transform().affine_inverse().xform(global_point); }
    Vec2 to_global(Vec2 local_point) const { return global_transform().xform(local_point); }

    void show() { visible = true; }
    void hide() { visible = false; }
    bool is_visible_in_tree() const;
    Color global_modulate() const;  // modulate of this node and its Node2D ancestors
    int effective_z_index() const;

    // The nearest Node2D ancestor in the same transform chain, or null.
    Node2D* parent_2d() const;

    // Drawing hook (motor/render): called every frame while the node is
    // visible, with the canvas set to this node's local coordinates. This
    // base hook draws nothing, and the renderer stops asking a node whose
    // hook it is (an override must not call it).
    virtual void _draw(Canvas& canvas);
    // The local rectangle the node's own drawing stays inside, so the
    // renderer can skip it while it is out of the view; false (the
    // default): unknown, always drawn.
    virtual bool _draw_bounds(Rect2& /*local*/) const { return false; }

private:
    friend class Renderer;
    bool _draws_nothing = false;  // learnt by the renderer
};

}  // namespace motor
