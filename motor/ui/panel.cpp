/*
 * Sizes itself to its largest child plus the style's margins; all children share the one content
 * rectangle and so overlap.
 */
#include "motor/ui/panel.hpp"

namespace motor {

Vec2 Panel::_get_minimum_size() const {
    Vec2 out;
    for (Control* c : child_controls()) {
        Vec2 m = c->get_combined_minimum_size();
        out = {std::max(out.x, m.x), std::max(out.y, m.y)};
    }
    return out + style.margin_size();
}

void Panel::_layout_children() {
    Rect2 inner = style.content_rect({{}, size()});
    for (Control* c : child_controls()) fit_child_in_rect(c, inner);
}

}  // namespace motor
