#pragma once
// A picture in memory, 8-bit red, green, blue and alpha per pixel, built
// pixel by pixel. Texture::from_image turns it into something drawable.
#include <cstdint>
#include <vector>

#include "motor/core/math.hpp"

namespace motor {

class Image {
public:
    Image() = default;
    // A transparent picture; negative sizes count as 0.
    Image(int width, int height);

    int width() const { return _w; }
    int height() const { return _h; }
    bool empty() const { return _w == 0 || _h == 0; }

    // Out-of-range pixels are ignored on write and read as transparent.
    void set_pixel(int x, int y, Color c);
    Color get_pixel(int x, int y) const;
    void fill(Color c);

    // Row-major RGBA bytes, width * 4 bytes per row.
    const uint8_t* data() const { return _px.data(); }
    uint8_t* data() { return _px.data(); }

private:
    int _w = 0, _h = 0;
    std::vector<uint8_t> _px;
};

}  // namespace motor
