/*
 * Reuses the button's toggle mode and input, and changes only the look: a square, then the text
 * beside it. _content_size() and _draw() must reserve the same square and gap, or the text would
 * not fit its minimum size.
 */
#include "motor/ui/check_box.hpp"

#include <cmath>

namespace motor {

CheckBox::CheckBox() {
    toggle_mode = true;
    alignment = HorizontalAlignment::Left;
    StyleBoxFlat plain;
    plain.draw_center = false;
    plain.content_margin = 2.0;
    set_all_styles(plain);
}

double CheckBox::box_size() const { return double(get_font().line_height(font_size)); }

void CheckBox::_draw(Canvas& canvas) {
    Rect2 r{{}, size()};
    const StyleBoxFlat& s = current_style();
    s.draw(canvas, r);
    Rect2 c = s.content_rect(r);
    double b = box_size();
    Rect2 box{c.left(), c.top() + std::floor((c.size.y - b) / 2), b, b};
    canvas.draw_rect(box, Palette::PANEL);
    canvas.draw_rect(box, has_focus() || is_hovered() ? Palette::HOVER : box_color, false, 1.0);
    // The tick is inset by a quarter of the side, at least 2: 3 for a side of 12.
    if (button_pressed) canvas.draw_rect(box.grow(-std::max(2.0, std::floor(b / 4))), box_color);
    _draw_text(canvas, {c.left() + b + BOX_GAP, c.top(), std::max(0.0, c.size.x - b - BOX_GAP), c.size.y});
}

Vec2 CheckBox::_content_size() const {
    Vec2 t = Button::_content_size();
    return {box_size() + BOX_GAP + t.x, std::max(t.y, box_size())};
}

}  // namespace motor
