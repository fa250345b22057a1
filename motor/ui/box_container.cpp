/*
 * Measures and places visible children with one piece of code for rows and columns: along() and
 * across() pick the axis. The layout starts from the box's own minimum size, so both passes must
 * count children and gaps alike.
 */
#include "motor/ui/box_container.hpp"

#include <cmath>

namespace motor {

namespace {
double along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
double across(Vec2 v, bool vertical) { return vertical ? v.x : v.y; }
}  // namespace

Vec2 BoxContainer::_get_minimum_size() const {
    double a = 0, b = 0;
    auto kids = child_controls();
    for (Control* c : kids) {
        Vec2 m = c->get_combined_minimum_size();
        a += along(m, _vertical);
        b = std::max(b, across(m, _vertical));
    }
    // Gaps lie between children only: three children add two separations, one adds none.
    if (kids.size() > 1) a += separation * double(kids.size() - 1);
    return _vertical ? Vec2{b, a} : Vec2{a, b};
}

void BoxContainer::_layout_children() {
    auto kids = child_controls();
    if (kids.empty()) return;
    double total = along(_get_minimum_size(), _vertical);
    // Never negative: in too small a box the children keep their minimum lengths and run past its
    // end.
    double extra = std::max(0.0, along(size(), _vertical) - total);
    int expanders = 0;
    for (Control* c : kids)
        if ((_vertical ? c->size_flags_vertical : c->size_flags_horizontal) & SIZE_EXPAND) ++expanders;

    double pos = 0;
    if (expanders == 0) {
        if (alignment == Alignment::Center) pos = std::floor(extra / 2);
        if (alignment == Alignment::End) pos = extra;
    }
    // Whole pixels: the share left over by rounding goes to the last expander.
    double share = expanders ? std::floor(extra / expanders) : 0;
    // With 10 spare pixels and three expanders the share is 3 and 1 is left, so they gain 3, 3 and
    // 4.
    double left_over = expanders ? extra - share * expanders : 0;
    int seen = 0;
    double cross = across(size(), _vertical);
    for (Control* c : kids) {
        double len = along(c->get_combined_minimum_size(), _vertical);
        if ((_vertical ? c->size_flags_vertical : c->size_flags_horizontal) & SIZE_EXPAND) {
            ++seen;
            len += share + (seen == expanders ? left_over : 0);
        }
        // The cell spans the box's full cross size; the child's own flags decide how it sits
        // there.
        Rect2 cell = _vertical ? Rect2{0, pos, cross, len} : Rect2{pos, 0, len, cross};
        // Along the axis the child gets its whole cell.
        if (_vertical)
            fit_child_in_rect(c, cell, c->size_flags_horizontal, SIZE_FILL);
        else
            fit_child_in_rect(c, cell, SIZE_FILL, c->size_flags_vertical);
        pos += len + separation;
    }
}

}  // namespace motor
