#pragma once
// A rectangle of one colour (backdrops, veils, bars).
#include "motor/render/canvas.hpp"
#include "motor/ui/control.hpp"

namespace motor {

class ColorRect : public Control {
public:
    ColorRect() = default;
    explicit ColorRect(Color c) : color(c) {}
    Color color;

    void _draw(Canvas& canvas) override { canvas.draw_rect({{}, size()}, color); }
    bool _draw_bounds(Rect2& local) const override {
        local = {{}, size()};
        return true;
    }
};

}  // namespace motor
