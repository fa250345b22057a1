/*
 * Paints the veil into a CPU image, one opacity per pixel, and draws it as a single texture.
 * texture() remembers the parameters of the last picture and repaints only when one of them
 * differs.
 */
#include "motor/render/darkness_veil.hpp"

#include <algorithm>
#include <cmath>

#include "motor/render/canvas.hpp"

namespace motor {

namespace {
double smoothstep(double e0, double e1, double x) {
    // Equal edges make a hard step and avoid a division by zero.
    if (e1 <= e0) return x < e0 ? 0.0 : 1.0;
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
}  // namespace

double DarknessVeil::opacity_at(double u, double v) const {
    double qx = (u - center.x) * ASPECT, qy = v - center.y;
    double d = std::sqrt(qx * qx + qy * qy);
    return smoothstep(radius, radius + SOFTNESS, d) * darkness;
}

const std::shared_ptr<Texture>& DarknessVeil::texture() {
    if (_texture && center == _drawn_center && radius == _drawn_radius && darkness == _drawn_darkness) return _texture;
    if (_image.empty()) _image = Image(WIDTH, HEIGHT);
    uint8_t* px = _image.data();
    for (int y = 0; y < HEIGHT; ++y) {
        // Sampled at the middle of the pixel, so the picture is symmetrical about its centre.
        double v = (y + 0.5) / HEIGHT;
        for (int x = 0; x < WIDTH; ++x) {
            double u = (x + 0.5) / WIDTH;
            uint8_t* p = px + (static_cast<size_t>(y) * WIDTH + x) * 4;
            p[0] = p[1] = p[2] = 0;
            // Halfway through the soft edge with darkness 0.85, the opacity is 0.425, stored as
            // 108.
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(opacity_at(u, v), 0.0, 1.0) * 255.0));
        }
    }
    if (_texture)
        _texture->update(_image);
    else
        _texture = Texture::from_image(_image, true);
    _drawn_center = center;
    _drawn_radius = radius;
    _drawn_darkness = darkness;
    return _texture;
}

void DarknessVeil::_draw(Canvas& canvas) { canvas.draw_texture_rect(texture(), Rect2(0, 0, WIDTH, HEIGHT)); }

}  // namespace motor
