#pragma once
// Text: font, size, colour, an outline (drawn under the text), horizontal
// and vertical alignment in the control's rectangle, and word wrap. A
// wrapped label is as wide as its parent makes it (custom_minimum_size.x is
// its least width) and as high as its lines. Lines also break at '\n'.
// Labels let the mouse through (filter Ignore).
#include <memory>
#include <string>
#include <vector>

#include "motor/render/canvas.hpp"
#include "motor/render/font.hpp"
#include "motor/render/label_2d.hpp"
#include "motor/ui/control.hpp"
#include "motor/ui/palette.hpp"

namespace motor {

class Label : public Control {
public:
    static constexpr int DEFAULT_FONT_SIZE = 10;

    Label() { mouse_filter = MouseFilter::Ignore; }
    explicit Label(std::string t) : text(std::move(t)) { mouse_filter = MouseFilter::Ignore; }

    std::string text;
    std::shared_ptr<Font> font;  // null: the interface's default font
    int font_size = DEFAULT_FONT_SIZE;
    Color font_color = Palette::TEXT;
    int outline_size = 0;  // full width of the outline
    Color outline_color = Palette::PANEL;
    HorizontalAlignment horizontal_alignment = HorizontalAlignment::Left;
    VerticalAlignment vertical_alignment = VerticalAlignment::Top;
    bool autowrap = false;

    const Font& get_font() const { return font ? *font : *Font::get_default(); }
    // The lines as laid out at the current width.
    std::vector<std::string> lines() const;
    int line_height() const { return get_font().line_height(font_size); }

    Vec2 _get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

private:
    Label2D _text;  // draws the lines
};

}  // namespace motor
