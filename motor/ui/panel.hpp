#pragma once
// A framed panel (flat style: fill, border, inner margin); its children are
// laid out inside the margin, so the panel grows with its content. It takes
// the mouse presses that land on it.
#include "motor/ui/container.hpp"
#include "motor/ui/style_box_flat.hpp"

namespace motor {

class Panel : public Container {
public:
    Panel() : style(StyleBoxFlat::panel()) { mouse_filter = MouseFilter::Stop; }

    StyleBoxFlat style;

    Vec2 _get_minimum_size() const override;
    void _layout_children() override;
    void _draw(Canvas& canvas) override { style.draw(canvas, {{}, size()}); }
};

}  // namespace motor
