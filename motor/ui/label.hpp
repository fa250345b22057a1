#pragma once
// Text: font, size, colour, an outline (drawn under the text), horizontal
// and vertical alignment in the control's rectangle, and word wrap. A
// wrapped label is as wide as its parent makes it (custom_minimum_size.x is
// its least width) and as high as its lines. Lines also break at '\n'.
// Labels let the mouse through (filter Ignore).
#include <string>
#include <vector>

#include "motor/ui/control.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/text_metrics_temp.hpp"

namespace motor {

class Label : public Control {
public:
    static constexpr int DEFAULT_FONT_SIZE = 10;

    Label() { mouse_filter = MouseFilter::Ignore; }
    explicit Label(std::string t) : text(std::move(t)) { mouse_filter = MouseFilter::Ignore; }

    std::string text;
    int font_size = DEFAULT_FONT_SIZE;
    Color font_color = Palette::TEXT;
    int outline_size = 0;
    Color outline_color = Palette::PANEL;
    HorizontalAlignment horizontal_alignment = HorizontalAlignment::Left;
    VerticalAlignment vertical_alignment = VerticalAlignment::Top;
    bool autowrap = false;

    // The lines as laid out at the current width.
    std::vector<std::string> lines() const;
    int line_height() const;

    Vec2 _get_minimum_size() const override;
};

}  // namespace motor
