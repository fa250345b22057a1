#pragma once
// A picture in the world or on a canvas layer: the texture (or a region of
// it) drawn centred on the node's origin, or with its top-left corner at
// `offset` when not centred (a bottom-centred picture of a w x h image uses
// offset (-w / 2, -h)). Flips mirror it around its own rectangle.
#include <memory>
#include <string>

#include "motor/core/node2d.hpp"
#include "motor/render/texture.hpp"

namespace motor {

class Sprite : public Node2D {
public:
    using Node2D::Node2D;

    std::shared_ptr<Texture> texture;
    bool centered = true;
    Vec2 offset;  // added to the top-left corner (centred: to the centred position)
    bool flip_h = false;
    bool flip_v = false;
    bool region_enabled = false;
    Rect2 region_rect;

    // texture = TextureCache::load(path).
    void set_texture_path(const std::string& path);
    // The drawn size (the region's when region_enabled).
    Vec2 frame_size() const;
    // Where the picture lies, in local coordinates.
    Rect2 get_rect() const;

    void _draw(Canvas& canvas) override;
    bool _draw_bounds(Rect2& local) const override;
};

}  // namespace motor
