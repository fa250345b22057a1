#pragma once
// A grid of tiles: one node for the whole terrain, never one object per tile.
// Physics looks cells up by position (the layer registers with the physics
// world when it enters the tree); the renderer draws the visible range from
// the tile set's one-row atlas. The layer's global position is its origin;
// it is not rotated or scaled for collision.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"

namespace motor {

struct TileShape {
    enum class Kind { None, Full, OneWay };
    Kind kind = Kind::Full;
    // The solid part, relative to the tile's top-left corner (Full: the
    // whole tile).
    Rect2 rect;
};

class TileSet {
public:
    int tile_size = 16;
    // Resource path of the atlas ("arte/tilesets/x.png"): tile i at x = i * tile_size.
    std::string atlas_path;

    // Returns the new tile's index.
    int add_tile(TileShape shape) {
        tiles.push_back(shape);
        return static_cast<int>(tiles.size()) - 1;
    }
    std::vector<TileShape> tiles;
};

class TileLayer : public Node2D {
public:
    static constexpr int EMPTY = -1;

    TileLayer() { _add_kind(NODE_KIND_TILE_LAYER); }

    std::shared_ptr<TileSet> tile_set;
    uint32_t collision_layer = 1;

    void set_cell(int x, int y, int tile) {
        if (x < 0 || y < 0) return;
        if (x >= _w || y >= _h) _grow(std::max(_w, x + 1), std::max(_h, y + 1));
        _cells[static_cast<size_t>(y) * _stride + x] = static_cast<int16_t>(tile);
    }
    int get_cell(int x, int y) const {
        if (x < 0 || y < 0 || x >= _w || y >= _h) return EMPTY;
        return _cells[static_cast<size_t>(y) * _stride + x];
    }
    // Makes room for a grid of w x h cells at once, so filling it never
    // moves the cells again. The layer's size stays what its cells span.
    void reserve(int w, int h);
    int width() const { return _w; }
    int height() const { return _h; }
    int tile_size() const { return tile_set ? tile_set->tile_size : 16; }
    // The shape of the tile in a cell, or null for an empty cell.
    const TileShape* shape_at(int x, int y) const {
        int t = get_cell(x, y);
        if (t < 0 || !tile_set || t >= static_cast<int>(tile_set->tiles.size())) return nullptr;
        const TileShape& s = tile_set->tiles[t];
        return s.kind == TileShape::Kind::None ? nullptr : &s;
    }
    // The cell holding a point in world space (it may lie outside the grid).
    void cell_at(Vec2 global_point, int& x, int& y) const;

    void _enter_tree() override;
    void _exit_tree() override;

private:
    void _grow(int w, int h);
    std::vector<int16_t> _cells;  // _stride x _rows, row by row
    int _w = 0, _h = 0;           // the part in use
    int _stride = 0, _rows = 0;   // the room made
};

}  // namespace motor
