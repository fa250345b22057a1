/*
 * Turns the camera's position into one displacement per drawn copy of the layer, wrapped sideways
 * by the repeat width.
 */
#include "motor/render/parallax_layer.hpp"

#include <cmath>

namespace motor {

std::vector<Vec2> ParallaxLayer::screen_displacements(Vec2 view_origin) const {
    Vec2 d{-view_origin.x * motion_scale.x + motion_offset.x, -view_origin.y * motion_scale.y + motion_offset.y};
    std::vector<Vec2> out;
    if (repeat_size.x <= 0.0) {
        out.push_back(d);
        return out;
    }
    const double rx = repeat_size.x;
    double left = global_position().x + d.x;  // screen x of the layer's origin
    double wrapped = std::fmod(left, rx);
    // fmod keeps the sign of left: with rx 100, a left of -30 stays -30 and becomes 70 here.
    if (wrapped < 0) wrapped += rx;
    d.x += wrapped - left;
    int n = repeat_times < 1 ? 1 : repeat_times;
    // With several copies the first lies one period further left, filling the gap before the
    // wrapped one.
    int first = n > 1 ? -1 : 0;
    for (int k = first; k < first + n; ++k) out.push_back({d.x + k * rx, d.y});
    return out;
}

}  // namespace motor
