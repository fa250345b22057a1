#pragma once
// A Node2D that also derives from ClipsChildren limits the drawing of its
// descendants (not of itself) to a rectangle in its local coordinates; the
// renderer intersects nested clips. Scroll areas use it.
#include "motor/core/math.hpp"

namespace motor {

class ClipsChildren {
public:
    virtual ~ClipsChildren() = default;
    // False: no clipping now.
    virtual bool children_clip_rect(Rect2& local_rect) const = 0;
};

}  // namespace motor
