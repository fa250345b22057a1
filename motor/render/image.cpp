/*
 * Stores a picture as one flat byte array, four bytes a pixel, addressed by row and column after a
 * bounds check.
 */
#include "motor/render/image.hpp"

#include <algorithm>

namespace motor {

// _px takes its size from the clamped _w and _h, which works because they are declared, and so
// initialised, before it.
Image::Image(int width, int height)
    : _w(std::max(0, width)), _h(std::max(0, height)), _px(static_cast<size_t>(_w) * _h * 4, 0) {}

void Image::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return;
    uint8_t* p = &_px[(static_cast<size_t>(y) * _w + x) * 4];
    p[0] = c.r8();
    p[1] = c.g8();
    p[2] = c.b8();
    p[3] = c.a8();
}

Color Image::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return {0, 0, 0, 0};
    const uint8_t* p = &_px[(static_cast<size_t>(y) * _w + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::fill(Color c) {
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) set_pixel(x, y, c);
}

}  // namespace motor
