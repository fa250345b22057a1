/*
 * Paints a frame as plain rectangles on the canvas. Square corners need one fill and four border
 * strips; round corners are built from rows one pixel high, each cut by the corner circles. Both
 * paths start from a border width and a radius limited to half the shorter side, and both keep the
 * fill out from under the border, so a translucent border does not blend with it.
 */
#include "motor/ui/style_box_flat.hpp"

#include <cmath>

#include "motor/render/canvas.hpp"
#include "motor/ui/palette.hpp"

namespace motor {

StyleBoxFlat StyleBoxFlat::make(Color bg, Color border, int border_width, double margin) {
    StyleBoxFlat s;
    s.bg_color = bg;
    s.border_color = border;
    s.border_width = border_width;
    s.content_margin = margin;
    return s;
}

void StyleBoxFlat::draw(Canvas& canvas, Rect2 r) const {
    if (r.size.x <= 0 || r.size.y <= 0) return;
    // Opposite strips cannot overlap: on a frame 5 px high a border of 4 becomes floor(2.5) = 2,
    // leaving one row of fill. A side of 1 px gives 0, so the border goes and the fill covers the
    // whole rectangle.
    const double bw = std::min<double>(border_width, std::floor(std::min(r.size.x, r.size.y) / 2));
    const double rad = std::min<double>(corner_radius, std::floor(std::min(r.size.x, r.size.y) / 2));
    if (rad <= 0) {
        Rect2 inner = r.grow(-bw);
        if (draw_center && bg_color.a > 0) canvas.draw_rect(bw > 0 ? inner : r, bg_color);
        if (bw > 0 && border_color.a > 0) {
            canvas.draw_rect({r.left(), r.top(), r.size.x, bw}, border_color);
            canvas.draw_rect({r.left(), r.bottom() - bw, r.size.x, bw}, border_color);
            // The side strips start below the top one and lose 2 * bw in height, so no corner is
            // painted twice; with a translucent colour it would show darker.
            canvas.draw_rect({r.left(), r.top() + bw, bw, r.size.y - 2 * bw}, border_color);
            canvas.draw_rect({r.right() - bw, r.top() + bw, bw, r.size.y - 2 * bw}, border_color);
        }
        return;
    }
    // Round corners, row by row: each row's span is cut by the corner
    // circles; the border is the span's ends and the rows near the edges.
    const int rows = int(r.size.y);
    // With radius 4, the first row's centre is 0.5 below the top, so dy = 3.5 and the result is
    // ceil(4 - sqrt(3.75) - 0.5) = 2 px. Rows between the corners give 0.
    auto inset = [&](double y, double radius, double top, double bottom) {
        // How far the round corner pulls in a row whose centre is at y.
        double dy = 0;
        if (y < top + radius) dy = top + radius - y;
        else if (y > bottom - radius) dy = y - (bottom - radius);
        else return 0.0;
        // Keeps the square root's argument from going negative.
        if (dy >= radius) return radius;
        return std::ceil(radius - std::sqrt(radius * radius - dy * dy) - 0.5);
    };
    for (int i = 0; i < rows; ++i) {
        double y = r.top() + i + 0.5;
        double out = inset(y, rad, r.top(), r.bottom());
        double x0 = r.left() + out, x1 = r.right() - out;
        if (x1 <= x0) continue;
        bool edge_row = y < r.top() + bw || y > r.bottom() - bw;
        if (bw > 0 && edge_row) {
            if (border_color.a > 0) canvas.draw_rect({x0, y - 0.5, x1 - x0, 1}, border_color);
            continue;
        }
        // The inner corner shares its centre with the outer one: radius 6 with a border of 2
        // leaves an inner radius of 4. A border as wide as the radius or wider gives a square
        // inner corner.
        double in = bw > 0 ? inset(y, std::max(0.0, rad - bw), r.top() + bw, r.bottom() - bw) : 0;
        double ix0 = std::max(x0 + bw, r.left() + bw + in), ix1 = std::min(x1 - bw, r.right() - bw - in);
        if (bw > 0 && border_color.a > 0) {
            canvas.draw_rect({x0, y - 0.5, ix0 - x0, 1}, border_color);
            canvas.draw_rect({ix1, y - 0.5, x1 - ix1, 1}, border_color);
        }
        if (draw_center && bg_color.a > 0 && ix1 > ix0) canvas.draw_rect({ix0, y - 0.5, ix1 - ix0, 1}, bg_color);
    }
}

StyleBoxFlat StyleBoxFlat::panel() { return make(Palette::PANEL, Palette::TITLE, 2, 10.0); }

}  // namespace motor
