#include "motor/ui/check_box.hpp"

namespace motor {

CheckBox::CheckBox() {
    toggle_mode = true;
    alignment = HorizontalAlignment::Left;
    StyleBoxFlat plain;
    plain.draw_center = false;
    plain.content_margin = 2.0;
    set_all_styles(plain);
}

double CheckBox::box_size() const { return double(text_temp::line_height(font_size)); }

Vec2 CheckBox::_content_size() const {
    Vec2 t = Button::_content_size();
    return {box_size() + BOX_GAP + t.x, std::max(t.y, box_size())};
}

}  // namespace motor
