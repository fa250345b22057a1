#pragma once
// The geometry of a collision shape: a rectangle, a circle or a vertical
// capsule, centred on its node. Every one of them is a box (possibly of zero
// width or height) grown by a radius, so one exact test serves every pair:
// two such shapes overlap when the gap between their boxes is at most the sum
// of their radii.
#include "motor/core/math.hpp"

namespace motor {

class Shape2D {
public:
    enum class Type { Rectangle, Circle, Capsule };

    // Touching counts as overlapping (within this much), so a body pressed
    // against a solid lies in an area of the solid's own size and place.
    static constexpr double TOUCH_EPSILON = 1e-4;

    static Shape2D rectangle(Vec2 size);
    static Shape2D circle(double radius);
    // A vertical capsule: total height from the bottom of the lower cap to the
    // top of the upper one. A height below 2 x radius makes a circle.
    static Shape2D capsule(double radius, double height);

    Type type = Type::Rectangle;
    Vec2 size{16.0, 16.0};  // rectangle
    double radius = 8.0;    // circle, capsule
    double height = 16.0;   // capsule

    // The bounding box of the shape centred at `center`. `turned` swaps the
    // axes (a shape node turned a quarter turn).
    Rect2 bounds(Vec2 center, bool turned = false) const;

    // Exact overlap of two shapes at their centres (touching included).
    static bool overlap(const Shape2D& a, Vec2 ca, bool turned_a, const Shape2D& b, Vec2 cb, bool turned_b);

private:
    // The inner box around the centre (half extents) and the radius grown around it.
    Vec2 _core_half(bool turned) const;
    double _round() const { return type == Type::Rectangle ? 0.0 : radius; }
};

}  // namespace motor
