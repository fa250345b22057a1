#include "motor/ui/style_box_flat.hpp"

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

StyleBoxFlat StyleBoxFlat::panel() { return make(Palette::PANEL, Palette::TITLE, 2, 10.0); }

}  // namespace motor
