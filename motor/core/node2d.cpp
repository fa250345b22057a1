/*
 * Derives global transform, visibility, colour and z index on demand by climbing the chain of
 * Node2D parents; nothing is cached.
 */
#include "motor/core/node2d.hpp"

#include "motor/render/canvas.hpp"

namespace motor {

// Looks at the direct parent only, so a plain Node in between ends the chain.
Node2D* Node2D::parent_2d() const {
    Node* p = parent();
    return p && p->is_kind(NODE_KIND_2D) ? static_cast<Node2D*>(p) : nullptr;
}

void Node2D::_draw(Canvas& canvas) { canvas._base_hook_ran = true; }

Transform2D Node2D::global_transform() const {
    Node2D* p = parent_2d();
    return p ? p->global_transform() * transform() : transform();
}

void Node2D::set_global_position(Vec2 p) {
    Node2D* par = parent_2d();
    position = par ? par->global_transform().affine_inverse().xform(p) : p;
}

bool Node2D::is_visible_in_tree() const {
    for (const Node2D* n = this; n; n = n->parent_2d())
        if (!n->visible) return false;
    return true;
}

Color Node2D::global_modulate() const {
    Color c = modulate;
    for (const Node2D* n = parent_2d(); n; n = n->parent_2d()) c = c * n->modulate;
    return c;
}

// With relative z 1 under relative 2 under 5, the result is 8.
int Node2D::effective_z_index() const {
    int z = z_index;
    if (z_as_relative)
        if (Node2D* p = parent_2d()) z += p->effective_z_index();
    return z;
}

}  // namespace motor
