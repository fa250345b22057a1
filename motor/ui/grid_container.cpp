/*
 * Measures the child controls into column widths and row heights, and uses these tracks both to
 * report the minimum size and to place the children. Both paths build the tracks afresh through
 * the same function, so they agree on sizes; layout alone adds the spare room before it places a
 * child.
 */
#include "motor/ui/grid_container.hpp"

#include <cmath>

namespace motor {

GridContainer::Tracks GridContainer::_tracks(const std::vector<Control*>& kids) const {
    int cols = std::max(1, columns);
    // Rounds up so that a part-filled last row counts: 7 children in 3 columns make (7 + 2) / 3 =
    // 3 rows. With fewer children than columns the column list stops at the child count, so unused
    // columns add no gaps.
    size_t rows = (kids.size() + cols - 1) / cols;
    Tracks t{std::vector<double>(std::min<size_t>(cols, kids.size()), 0.0), std::vector<double>(rows, 0.0),
             std::vector<bool>(std::min<size_t>(cols, kids.size()), false), std::vector<bool>(rows, false)};
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t c = i % cols, r = i / cols;
        Vec2 m = kids[i]->get_combined_minimum_size();
        t.col_w[c] = std::max(t.col_w[c], m.x);
        t.row_h[r] = std::max(t.row_h[r], m.y);
        if (kids[i]->size_flags_horizontal & SIZE_EXPAND) t.col_expand[c] = true;
        if (kids[i]->size_flags_vertical & SIZE_EXPAND) t.row_expand[r] = true;
    }
    return t;
}

namespace {
double sum_with_gaps(const std::vector<double>& v, double gap) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s + gap * double(v.size() - 1);
}
// Shares the spare room among the expanding tracks, in whole pixels.
void spread(std::vector<double>& tracks, const std::vector<bool>& expand, double spare) {
    // The last expanding track also takes what rounding down leaves, so the shares add up to the
    // spare room: 10 over three tracks gives 3, 3 and 4.
    int n = 0;
    for (bool e : expand) n += e;
    if (n == 0 || spare <= 0) return;
    double share = std::floor(spare / n), left = spare - share * n;
    int seen = 0;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (expand[i]) tracks[i] += share + (++seen == n ? left : 0);
}
}  // namespace

Vec2 GridContainer::_get_minimum_size() const {
    Tracks t = _tracks(child_controls());
    return {sum_with_gaps(t.col_w, h_separation), sum_with_gaps(t.row_h, v_separation)};
}

void GridContainer::_layout_children() {
    auto kids = child_controls();
    if (kids.empty()) return;
    Tracks t = _tracks(kids);
    spread(t.col_w, t.col_expand, size().x - sum_with_gaps(t.col_w, h_separation));
    spread(t.row_h, t.row_expand, size().y - sum_with_gaps(t.row_h, v_separation));
    int cols = std::max(1, columns);
    double y = 0;
    for (size_t r = 0; r < t.row_h.size(); ++r) {
        double x = 0;
        for (size_t c = 0; c < t.col_w.size(); ++c) {
            size_t i = r * cols + c;
            // The last row may run out of children.
            if (i < kids.size()) fit_child_in_rect(kids[i], {x, y, t.col_w[c], t.row_h[r]});
            x += t.col_w[c] + h_separation;
        }
        y += t.row_h[r] + v_separation;
    }
}

}  // namespace motor
