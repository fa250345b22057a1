/*
 * Places a picture relative to its node's origin and hands it to the canvas; the reported bounds
 * and the drawing use the same rectangle.
 */
#include "motor/render/sprite.hpp"

#include "motor/render/canvas.hpp"
#include "motor/render/texture_cache.hpp"

namespace motor {

void Sprite::set_texture_path(const std::string& path) { texture = TextureCache::load(path); }

Vec2 Sprite::frame_size() const {
    if (region_enabled) return region_rect.size;
    return texture ? texture->size() : Vec2{};
}

Rect2 Sprite::get_rect() const {
    Vec2 size = frame_size();
    Vec2 pos = offset;
    // A 32 x 48 picture with offset (0, 0) gets its corner at (-16, -24); odd sizes land on half
    // pixels.
    if (centered) pos = pos - size * 0.5;
    return {pos, size};
}

bool Sprite::_draw_bounds(Rect2& local) const {
    local = get_rect();
    return true;
}

void Sprite::_draw(Canvas& canvas) {
    if (!texture) return;
    Rect2 src = region_enabled ? region_rect : Rect2({0, 0}, texture->size());
    canvas.draw_texture_rect_region(texture, get_rect(), src, Color{}, flip_h, flip_v);
}

}  // namespace motor
