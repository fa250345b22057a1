#pragma once
// A flat frame: a fill, a border of one width on every side, optional
// round corners, and the inner margin that keeps content away from the
// outer edge (measured from the outer edge, so a 2 px border with a 10 px
// margin leaves 8 px between the border and the content).
#include "motor/core/math.hpp"

namespace motor {

class Canvas;

struct StyleBoxFlat {
    Color bg_color;
    Color border_color;
    int border_width = 0;
    double content_margin = 0.0;
    int corner_radius = 0;
    bool draw_center = true;

    // Width and height taken by the margins.
    Vec2 margin_size() const { return {2 * content_margin, 2 * content_margin}; }
    Rect2 content_rect(Rect2 outer) const {
        return {outer.position + Vec2{content_margin, content_margin},
                Vec2{std::max(0.0, outer.size.x - 2 * content_margin), std::max(0.0, outer.size.y - 2 * content_margin)}};
    }

    // Draws the frame over the rectangle (local coordinates).
    void draw(Canvas& canvas, Rect2 rect) const;

    // The look of the modal panels: fill "#1a1024", 2 px border "#f2d959", 10 px margin.
    static StyleBoxFlat panel();
    // A frame with a fill, a border and a margin.
    static StyleBoxFlat make(Color bg, Color border, int border_width, double margin);
};

}  // namespace motor
