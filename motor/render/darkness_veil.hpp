#pragma once
// The darkness of a dark zone: a full-screen picture, black with an opacity
// that rises from clear inside a circle of light to `darkness` outside it.
// For a point (u, v) of the screen in 0..1: q = ((u - centre.x) * 16 / 9,
// v - centre.y), d = |q|, opacity = smoothstep(radius, radius + SOFTNESS, d)
// * darkness. Computed on the CPU into a streaming texture, again only when
// a parameter changes. Place it on a canvas layer (screen space).
#include <memory>

#include "motor/core/node2d.hpp"
#include "motor/render/image.hpp"
#include "motor/render/texture.hpp"

namespace motor {

class DarknessVeil : public Node2D {
public:
    static constexpr double SOFTNESS = 0.08;
    static constexpr double ASPECT = 16.0 / 9.0;
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 270;

    using Node2D::Node2D;

    Vec2 center{0.5, 0.5};  // fractions of the screen
    double radius = 0.22;   // in screen heights
    double darkness = 0.85;

    // The opacity at a screen fraction (u, v) for the present parameters.
    double opacity_at(double u, double v) const;
    // The picture for the present parameters (recomputed when they changed).
    const std::shared_ptr<Texture>& texture();

    void _draw(Canvas& canvas) override;

private:
    std::shared_ptr<Texture> _texture;
    Image _image;
    Vec2 _drawn_center{-1, -1};
    double _drawn_radius = -1, _drawn_darkness = -1;
};

}  // namespace motor
