/*
 * Sizes and draws a picture in its control; the source is the whole picture, and the stretch mode
 * changes only the destination.
 */
#include "motor/ui/texture_rect.hpp"

#include <cmath>

namespace motor {

Vec2 TextureRect::_get_minimum_size() const {
    if (ignore_texture_size || !texture) return {};
    return texture->size();
}

void TextureRect::_draw(Canvas& canvas) {
    if (!texture || !texture->is_valid()) return;
    Vec2 ts = texture->size();
    Rect2 src{{}, ts};
    Rect2 dest{{}, ts};
    if (stretch_mode == StretchMode::Scale) dest = {{}, size()};
    // Floored to whole pixels: a 10 px picture in a 25 px control starts at 7.
    if (stretch_mode == StretchMode::KeepCentered)
        dest.position = {std::floor((size().x - ts.x) / 2), std::floor((size().y - ts.y) / 2)};
    canvas.draw_texture_rect_region(texture, dest, src, Color{}, flip_h);
}

}  // namespace motor
