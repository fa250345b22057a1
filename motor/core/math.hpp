/*
 * Provides points, colours, rectangles and affine transforms as plain values, nearly all inline.
 * Operators return new values, except the compound assignments of Vec2, which change it in place.
 * Rect2 and Transform2D are built on Vec2, and y grows downwards, as the top and bottom of Rect2
 * show. Angles are in radians.
 */
#pragma once
// Small value types shared by the whole platform layer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace motor {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
    // Multiplies component by component; this is not a dot product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(double k) { x *= k; y *= k; return *this; }
    constexpr bool operator==(const Vec2& o) const = default;

    double length() const { return std::sqrt(x * x + y * y); }
    double length_squared() const { return x * x + y * y; }
    double distance_to(Vec2 o) const { return (*this - o).length(); }
    // A zero vector stays zero instead of being divided by its length.
    Vec2 normalized() const {
        double l = length();
        return l > 0.0 ? Vec2{x / l, y / l} : Vec2{};
    }
    Vec2 rotated(double ang) const {
        double c = std::cos(ang), s = std::sin(ang);
        return {x * c - y * s, x * s + y * c};
    }
    // t is not clamped, so 1.5 lands beyond the target.
    Vec2 lerp(Vec2 to, double t) const { return *this + (to - *this) * t; }
};

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color& o) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    // "#rrggbb" or "#rrggbbaa"; anything unreadable gives opaque white.
    static Color html(const std::string& hex);
    Color lerp(const Color& to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    uint8_t r8() const { return to8(r); }
    uint8_t g8() const { return to8(g); }
    uint8_t b8() const { return to8(b); }
    uint8_t a8() const { return to8(a); }

private:
    // Clamping comes first so that a channel above 1 saturates at 255 instead of wrapping; 0.5
    // rounds to 128.
    static uint8_t to8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
};

struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    double left() const { return position.x; }
    double top() const { return position.y; }
    double right() const { return position.x + size.x; }
    double bottom() const { return position.y + size.y; }
    Vec2 center() const { return position + size * 0.5; }
    // The left and top edges are inside, the right and bottom ones outside, so a point on the
    // border between two adjoining rectangles belongs to one of them.
    bool has_point(Vec2 p) const { return p.x >= left() && p.x < right() && p.y >= top() && p.y < bottom(); }
    // Strict comparisons: rectangles that merely touch along an edge do not intersect.
    bool intersects(const Rect2& o) const {
        return left() < o.right() && o.left() < right() && top() < o.bottom() && o.top() < bottom();
    }
    Rect2 intersection(const Rect2& o) const {
        double l = std::max(left(), o.left()), t = std::max(top(), o.top());
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Separate or touching rectangles give a zero size; the position returned then may lie
        // outside both, so test the size.
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // Moves every side out by the amount: 10 by 10 at the origin grown by 2 becomes 14 by 14 at
    // (-2, -2).
    Rect2 grow(double by) const { return {position.x - by, position.y - by, size.x + 2 * by, size.y + 2 * by}; }
    constexpr bool operator==(const Rect2& o) const = default;
};

inline double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
// With a delta of zero or more it never overshoots: from 0 to 10 in steps of 4 it gives 4, 8, then
// exactly 10.
inline double move_toward(double from, double to, double delta) {
    if (std::abs(to - from) <= delta) return to;
    return from + (to > from ? delta : -delta);
}
inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

constexpr double PI = 3.14159265358979323846;

}  // namespace motor

namespace motor {

// Affine 2D transform: columns x, y and the origin.
struct Transform2D {
    // x and y are where the unit axes land after the transform; the defaults make the identity.
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    // A point is scaled first, then turned, then moved: with scale 2, no turn and position (10,
    // 0), the point (3, 0) goes to (16, 0).
    static Transform2D make(Vec2 pos, double rot, Vec2 scl) {
        Transform2D t;
        // Unturned (most nodes): the exact values, without the trigonometry
        // (s keeps the sign of a zero angle, as sin does).
        double c = 1.0, s = rot;
        if (rot != 0.0) {
            c = std::cos(rot);
            s = std::sin(rot);
        }
        t.x = Vec2{c, s} * scl.x;
        t.y = Vec2{-s, c} * scl.y;
        t.origin = pos;
        return t;
    }
    Vec2 xform(Vec2 v) const { return x * v.x + y * v.y + origin; }
    // Leaves the origin out, for directions and offsets that must not move with the position.
    Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    // The axis-aligned box around a rectangle once transformed (turned or not).
    Rect2 xform_bounds(const Rect2& r) const {
        // All four corners are needed because, once turned, any of them may be the extreme one.
        // The box can be larger than the shape: a unit square turned by 45 degrees gives sides of
        // about 1.414.
        const Vec2 p[4] = {xform(r.position), xform({r.right(), r.top()}), xform({r.right(), r.bottom()}),
                           xform({r.left(), r.bottom()})};
        double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The right-hand transform is applied first, so a parent's transform goes on the left and the
    // child's local one on the right.
    Transform2D operator*(const Transform2D& o) const {
        Transform2D t;
        t.x = basis_xform(o.x);
        t.y = basis_xform(o.y);
        t.origin = xform(o.origin);
        return t;
    }
    Transform2D affine_inverse() const {
        double det = x.x * y.y - y.x * x.y;
        // A transform flattened by a zero scale has no inverse; the zero used here sends every
        // point to (0, 0) instead of producing infinities.
        double id = det != 0.0 ? 1.0 / det : 0.0;
        Transform2D t;
        t.x = Vec2{y.y * id, -x.y * id};
        t.y = Vec2{-y.x * id, x.x * id};
        // Uses the inverted axes, so t.x and t.y must be set before this.
        t.origin = t.basis_xform(-origin);
        return t;
    }
    // Read from the x axis alone, so a negative x scale shows up as a half turn.
    double rotation() const { return std::atan2(x.y, x.x); }
    // Lengths are never negative, so mirroring is lost: a scale of (-2, 1) reads back as (2, 1).
    Vec2 scale() const { return {x.length(), y.length()}; }
};

}  // namespace motor
