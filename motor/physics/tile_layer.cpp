/*
 * Keeps the cells row by row in one array whose room may exceed the part in use, and registers the
 * layer with the physics world while it is in the tree.
 */
#include "motor/physics/tile_layer.hpp"

#include <algorithm>
#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/physics_world.hpp"

namespace motor {

void TileLayer::cell_at(Vec2 global_point, int& x, int& y) const {
    Vec2 local = global_point - global_position();
    double ts = tile_size();
    // Floor keeps points left of or above the origin negative: with 16-unit tiles, -1 gives cell
    // -1, not 0.
    x = static_cast<int>(std::floor(local.x / ts));
    y = static_cast<int>(std::floor(local.y / ts));
}

void TileLayer::reserve(int w, int h) {
    if (w <= _stride && h <= _rows) return;
    int stride = std::max(w, _stride), rows = std::max(h, _rows);
    std::vector<int16_t> n(static_cast<size_t>(stride) * rows, EMPTY);
    // A wider stride moves the start of each row after the first, so rows are copied one by one.
    for (int y = 0; y < _h; ++y)
        std::copy_n(_cells.begin() + static_cast<long>(y) * _stride, _w, n.begin() + static_cast<long>(y) * stride);
    _cells.swap(n);
    _stride = stride;
    _rows = rows;
}

void TileLayer::_grow(int w, int h) {
    // Room grows by half again at least, so a layer filled cell by cell
    // without a reserve still costs a constant per cell.
    if (w > _stride || h > _rows)
        reserve(w > _stride ? std::max(w, _stride + _stride / 2) : _stride,
                h > _rows ? std::max(h, _rows + _rows / 2) : _rows);
    // Set only after reserve(), which copies the old cells by the old size.
    _w = w;
    _h = h;
}

void TileLayer::_enter_tree() { tree()->server<PhysicsWorld>().add_tile_layer(this); }

void TileLayer::_exit_tree() {
    if (auto* w = tree()->find_server<PhysicsWorld>()) w->remove_tile_layer(this);
}

}  // namespace motor
