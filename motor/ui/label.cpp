/*
 * Works out a label's lines and the room they need, and draws them by copying its settings into an
 * inner Label2D.
 */
#include "motor/ui/label.hpp"

namespace motor {

std::vector<std::string> Label::lines() const {
    double width = 0.0;
    if (autowrap) width = std::max({size().x, custom_minimum_size.x, 1.0});  // before layout: a word a line
    return get_font().wrap(text, font_size, width);
}

// A wrapped label asks for no width, leaving that to its parent; its height follows from the
// current width and is right once that is set.
Vec2 Label::_get_minimum_size() const {
    auto ls = lines();
    double w = 0;
    if (!autowrap)
        for (auto& l : ls) w = std::max(w, get_font().string_width(l, font_size));
    return {w, double(ls.size()) * line_height()};
}

void Label::_draw(Canvas& canvas) {
    _text.text = text;
    _text.font = font;
    _text.font_size = font_size;
    _text.font_color = font_color;
    _text.outline_size = outline_size;
    _text.outline_color = outline_color;
    _text.horizontal_alignment = horizontal_alignment;
    _text.vertical_alignment = vertical_alignment;
    _text.autowrap = autowrap;
    _text.size = size();
    // The same width as in lines(), so the drawn breaks match the measured ones.
    if (autowrap) _text.size.x = std::max({size().x, custom_minimum_size.x, 1.0});
    _text._draw(canvas);
}

}  // namespace motor
