#pragma once
// A picture control. Its minimum size is the picture's (unless
// ignore_texture_size); the picture is drawn at its own size from the
// top-left corner (Keep), in the middle (KeepCentered), or stretched over
// the control (Scale). It lets the mouse through (filter Pass).
#include <memory>

#include "motor/render/canvas.hpp"
#include "motor/render/texture.hpp"
#include "motor/ui/control.hpp"

namespace motor {

class TextureRect : public Control {
public:
    enum class StretchMode { Keep, KeepCentered, Scale };

    TextureRect() { mouse_filter = MouseFilter::Pass; }
    explicit TextureRect(std::shared_ptr<Texture> t) : TextureRect() { texture = std::move(t); }

    std::shared_ptr<Texture> texture;
    StretchMode stretch_mode = StretchMode::Keep;
    bool ignore_texture_size = false;
    bool flip_h = false;

    Vec2 _get_minimum_size() const override;
    void _draw(Canvas& canvas) override;
};

}  // namespace motor
