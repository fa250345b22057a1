/*
 * Gives controls their size, focus and default child layout. Sizes go through set_size, which
 * emits `resized`; focus is kept by the tree's Gui server, not in the control. Containers replace
 * _layout_children and can place children with fit_child_in_rect.
 */
#include "motor/ui/control.hpp"

#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/ui/gui.hpp"

namespace motor {

void Control::set_size(Vec2 s) {
    s.x = std::max(0.0, s.x);
    s.y = std::max(0.0, s.y);
    // No signal for an unchanged size, so repeating a layout that has settled stays quiet.
    if (s == _size) return;
    _size = s;
    resized.emit();
}

// The right and bottom edges are outside: a width of 10 takes x from 0 to just under 10.
bool Control::has_point(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < _size.x && p.y < _size.y; }

Vec2 Control::get_combined_minimum_size() const {
    Vec2 m = _get_minimum_size();
    return {std::max(m.x, custom_minimum_size.x), std::max(m.y, custom_minimum_size.y)};
}

Control* Control::parent_control() const {
    Node* p = parent();
    return p && p->is_kind(NODE_KIND_CONTROL) ? static_cast<Control*>(p) : nullptr;
}

void Control::_enter_tree() {
    // Making sure the tree has an interface server: it lays us out and
    // routes input to us.
    tree()->server<Gui>();
}

void Control::grab_focus() {
    if (tree()) tree()->server<Gui>().set_focus(this);
}

void Control::release_focus() {
    if (has_focus()) tree()->server<Gui>().set_focus(nullptr);
}

bool Control::has_focus() const {
    if (!tree()) return false;
    // There may be no server yet, which counts as no focus.
    Gui* gui = tree()->find_server<Gui>();
    return gui && gui->focus_owner() == this;
}

void Control::_layout_children() {
    for (auto& ch : children()) {
        if (!ch->is_kind(NODE_KIND_CONTROL)) continue;
        auto* c = static_cast<Control*>(ch.get());
        if (c->anchors_full_rect) {
            c->position = {};
            c->set_size(_size);
        } else {
            Vec2 m = c->get_combined_minimum_size();
            // Grows a free child to its minimum but never shrinks it, and leaves its position
            // alone.
            c->set_size({std::max(c->_size.x, m.x), std::max(c->_size.y, m.y)});
        }
    }
}

void Control::fit_child_in_rect(Control* child, Rect2 rect, int flags_h, int flags_v) {
    Vec2 m = child->get_combined_minimum_size();
    auto axis = [](int flags, double start, double span, double min, double& pos, double& len) {
        if (flags & SIZE_FILL) {
            pos = start;
            len = std::max(span, min);
        } else {
            len = min;
            double room = span - min;
            // From start 10 with span 100 and minimum 41, room is 59: centred gives 39, the end
            // gives 69. When the minimum exceeds the span, room is negative and the child sticks
            // out.
            if (flags & SIZE_SHRINK_CENTER)
                pos = start + std::floor(room / 2);
            else if (flags & SIZE_SHRINK_END)
                pos = start + room;
            else
                pos = start;
        }
    };
    double x, y, w, h;
    axis(flags_h, rect.position.x, rect.size.x, m.x, x, w);
    axis(flags_v, rect.position.y, rect.size.y, m.y, y, h);
    child->position = {x, y};
    child->set_size({w, h});
}

}  // namespace motor
