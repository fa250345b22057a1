#pragma once
// A backdrop layer in the world (layer 0) that slides across the view by a
// fraction of the camera's motion: motion_scale (0 = fixed in the view, 1 =
// fixed in the world like the terrain). With repeat_size.x > 0 the layer
// wraps sideways every repeat_size.x pixels and is drawn repeat_times times
// side by side, so a picture as wide as the view always covers it. Its
// children draw with its displacement; order it with z_index.
#include <vector>

#include "motor/core/node2d.hpp"

namespace motor {

class ParallaxLayer : public Node2D {
public:
    ParallaxLayer() { _add_kind(NODE_KIND_PARALLAX); }
    explicit ParallaxLayer(std::string name) : Node2D(std::move(name)) { _add_kind(NODE_KIND_PARALLAX); }

    Vec2 motion_scale{1.0, 1.0};
    Vec2 motion_offset;
    Vec2 repeat_size;  // 0: no repeat on that axis (only x repeats)
    int repeat_times = 1;

    // What to add to the global (world) position of the layer's drawings to
    // get screen positions, one entry per drawn copy, for a view whose
    // top-left corner is at view_origin in the world.
    std::vector<Vec2> screen_displacements(Vec2 view_origin) const;
};

}  // namespace motor
