/*
 * Lays out and draws a block of text: the font splits the text into lines, the block grows to hold
 * them, and drawing places each line inside it by the two alignments. Measuring and drawing both
 * go through lines() and get_block_size(), so they agree on the layout.
 */
#include "motor/render/label_2d.hpp"

#include <algorithm>

namespace motor {

const Font& Label2D::get_font() const { return font ? *font : *Font::get_default(); }

std::vector<std::string> Label2D::lines() const {
    // A width of 0 makes wrap split at line breaks alone, so size.x limits the lines only with
    // autowrap on.
    return get_font().wrap(text, font_size, autowrap ? size.x : 0.0);
}

Vec2 Label2D::get_block_size() const {
    const Font& f = get_font();
    double w = 0;
    auto ls = lines();
    for (const auto& l : ls) w = std::max(w, f.string_width(l, font_size));
    double h = double(ls.size()) * f.line_height(font_size);
    return {std::max(w, size.x), std::max(h, size.y)};
}

bool Label2D::_draw_bounds(Rect2& local) const {
    if (text.empty()) {
        local = Rect2{};
        return true;
    }
    const Vec2 block = get_block_size();
    const double m = get_font().line_height(font_size) + std::max(outline_size, 0);
    local = Rect2(-m, -m, block.x + 2 * m, block.y + 2 * m);
    return true;
}

void Label2D::_draw(Canvas& canvas) {
    if (text.empty()) return;
    const Font& f = get_font();
    std::shared_ptr<Font> use = font ? font : Font::get_default();
    auto ls = lines();
    const double line = f.line_height(font_size);
    const Vec2 block = get_block_size();
    const double text_h = double(ls.size()) * line;
    double top = 0;
    // In a block 40 high, two lines of 10 start at 10 when centred and at 20 when set to the
    // bottom.
    if (vertical_alignment == VerticalAlignment::Center) top = (block.y - text_h) / 2;
    if (vertical_alignment == VerticalAlignment::Bottom) top = block.y - text_h;
    // All outlines are drawn before any letters, so the outline of one line cannot cover the
    // letters of its neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 && outline_size <= 0) continue;
        for (size_t i = 0; i < ls.size(); ++i) {
            double w = f.string_width(ls[i], font_size);
            double x = 0;
            if (horizontal_alignment == HorizontalAlignment::Center) x = (block.x - w) / 2;
            if (horizontal_alignment == HorizontalAlignment::Right) x = block.x - w;
            Vec2 baseline{x, top + double(i) * line + f.ascent(font_size)};
            if (pass == 0)
                canvas.draw_string_outline(use, baseline, ls[i], font_size, outline_size, outline_color);
            else
                canvas.draw_string(use, baseline, ls[i], font_size, font_color);
        }
    }
}

}  // namespace motor
