#include "motor/ui/label.hpp"

namespace motor {

std::vector<std::string> Label::lines() const {
    double width = autowrap ? std::max(size().x, custom_minimum_size.x) : 0.0;
    if (autowrap && width <= 0) width = 1;  // one word per line until laid out
    return text_temp::wrap(text, font_size, width);
}

int Label::line_height() const { return text_temp::line_height(font_size); }

Vec2 Label::_get_minimum_size() const {
    auto ls = lines();
    double w = 0;
    if (!autowrap)
        for (auto& l : ls) w = std::max(w, text_temp::string_width(l, font_size));
    return {w, double(ls.size() * line_height())};
}

}  // namespace motor
