/*
 * Sizes itself to the largest child width and height, taken separately, and centres the children
 * independently, so several overlap.
 */
#include "motor/ui/center_container.hpp"

#include <cmath>

namespace motor {

Vec2 CenterContainer::_get_minimum_size() const {
    Vec2 out;
    for (Control* c : child_controls()) {
        Vec2 m = c->get_combined_minimum_size();
        out = {std::max(out.x, m.x), std::max(out.y, m.y)};
    }
    return out;
}

void CenterContainer::_layout_children() {
    for (Control* c : child_controls()) {
        Vec2 m = c->get_combined_minimum_size();
        // Spare width 51 gives x = 25; a child 10 wider than the box starts at -5.
        c->position = {std::floor((size().x - m.x) / 2), std::floor((size().y - m.y) / 2)};
        c->set_size(m);
    }
}

}  // namespace motor
