/*
 * Reduces each shape to a core box plus a radius, so bounds and overlap need no case per pair of
 * kinds. The factories turn negative sizes into zero.
 */
#include "motor/physics/shape2d.hpp"

#include <algorithm>
#include <cmath>

namespace motor {

Shape2D Shape2D::rectangle(Vec2 size) {
    Shape2D s;
    s.type = Type::Rectangle;
    s.size = Vec2{std::max(0.0, size.x), std::max(0.0, size.y)};
    return s;
}

Shape2D Shape2D::circle(double radius) {
    Shape2D s;
    s.type = Type::Circle;
    s.radius = std::max(0.0, radius);
    return s;
}

Shape2D Shape2D::capsule(double radius, double height) {
    Shape2D s;
    s.type = Type::Capsule;
    s.radius = std::max(0.0, radius);
    s.height = std::max(0.0, height);
    return s;
}

Vec2 Shape2D::_core_half(bool turned) const {
    Vec2 h;
    switch (type) {
        case Type::Rectangle: h = size * 0.5; break;
        case Type::Circle: h = Vec2{0.0, 0.0}; break;
        // Half the straight part between the caps: radius 8 and height 32 give 8, while height 16
        // or less gives 0, a circle.
        case Type::Capsule: h = Vec2{0.0, std::max(0.0, height * 0.5 - radius)}; break;
    }
    return turned ? Vec2{h.y, h.x} : h;
}

Rect2 Shape2D::bounds(Vec2 center, bool turned) const {
    Vec2 h = _core_half(turned) + Vec2{_round(), _round()};
    return Rect2{center - h, h * 2.0};
}

bool Shape2D::overlap(const Shape2D& a, Vec2 ca, bool turned_a, const Shape2D& b, Vec2 cb, bool turned_b) {
    Vec2 ha = a._core_half(turned_a), hb = b._core_half(turned_b);
    double gx = std::max(0.0, std::abs(ca.x - cb.x) - ha.x - hb.x);
    double gy = std::max(0.0, std::abs(ca.y - cb.y) - ha.y - hb.y);
    double reach = a._round() + b._round() + TOUCH_EPSILON;
    // Squares are compared, so no root is needed. A 16 x 16 rectangle and a circle of radius 8,
    // centres 16 apart along x, have a gap of 8 and a reach of 8.0001: they overlap.
    return gx * gx + gy * gy <= reach * reach;
}

}  // namespace motor
