/*
 * Asks for the largest child minimum plus the margins, and gives all children the same inner
 * rectangle, so several children overlap.
 */
#include "motor/ui/margin_container.hpp"

namespace motor {

Vec2 MarginContainer::_get_minimum_size() const {
    Vec2 out;
    for (Control* c : child_controls()) {
        Vec2 m = c->get_combined_minimum_size();
        out = {std::max(out.x, m.x), std::max(out.y, m.y)};
    }
    return out + Vec2{margin_left + margin_right, margin_top + margin_bottom};
}

void MarginContainer::_layout_children() {
    // Margins wider than the control leave an empty rectangle, not a negative one.
    Rect2 inner{margin_left, margin_top, std::max(0.0, size().x - margin_left - margin_right),
                std::max(0.0, size().y - margin_top - margin_bottom)};
    for (Control* c : child_controls()) fit_child_in_rect(c, inner);
}

}  // namespace motor
