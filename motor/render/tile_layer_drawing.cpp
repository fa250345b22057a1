/*
 * Turns the canvas's visible rectangle into a range of cells, clamps it to the layer, and draws
 * one atlas region per cell that holds a drawable tile.
 */
#include "motor/render/tile_layer_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "motor/physics/tile_layer.hpp"
#include "motor/render/canvas.hpp"
#include "motor/render/texture_cache.hpp"

namespace motor {

void draw_tile_layer(const TileLayer& layer, Canvas& canvas) {
    if (!layer.tile_set || layer.width() == 0) return;
    std::shared_ptr<Texture> atlas = TextureCache::load(layer.tile_set->atlas_path);
    if (!atlas->is_valid()) return;
    // At least 1, since the size divides below.
    const int ts = std::max(1, layer.tile_size());
    const int atlas_tiles = atlas->width() / ts;
    Rect2 vis = canvas.visible_rect_local();
    int x0 = std::max(0, static_cast<int>(std::floor(vis.left() / ts)));
    int y0 = std::max(0, static_cast<int>(std::floor(vis.top() / ts)));
    // With 16-pixel tiles a right edge at 100 gives ceil(6.25) = 7, then the layer's last column
    // caps it.
    int x1 = std::min(layer.width() - 1, static_cast<int>(std::ceil(vis.right() / ts)));
    int y1 = std::min(layer.height() - 1, static_cast<int>(std::ceil(vis.bottom() / ts)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int t = layer.get_cell(x, y);
            // Skips negative cells and tiles past the atlas: 64 pixels of 16-pixel tiles allow 0
            // to 3.
            if (t < 0 || t >= atlas_tiles) continue;
            canvas.draw_texture_rect_region(atlas, Rect2(x * ts, y * ts, ts, ts), Rect2(t * ts, 0, ts, ts));
        }
    }
}

}  // namespace motor
