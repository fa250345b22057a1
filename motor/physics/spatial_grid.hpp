#pragma once
// The broad phase: a uniform grid of square cells over the world, kept in a
// hash map so only cells that hold something cost memory. An object sits in
// every cell its box touches; a query visits the cells of its own box, so its
// cost follows what is near, never the size of the level.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "motor/core/math.hpp"

namespace motor {

class CollisionObject;

class SpatialGrid {
public:
    static constexpr double CELL_SIZE = 64.0;

    // Puts the object in the cells of `box` (moving it if it was elsewhere).
    void place(CollisionObject* obj, const Rect2& box);
    void remove(CollisionObject* obj);
    // Every object in the cells touched by `box`, each once (in no set order).
    void query(const Rect2& box, std::vector<CollisionObject*>& out);
    // Whether a body (not an area) is in the cells touched by `box`: what
    // query() would find holds a body. Areas far from every body answer
    // this without looking at their neighbours.
    bool has_body(const Rect2& box) const;

private:
    static uint64_t _key(int x, int y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }
    static int _cell(double v);
    void _erase(CollisionObject* obj);

    struct Cell {
        std::vector<CollisionObject*> objects;
        int bodies = 0;  // how many of them are bodies
    };
    std::unordered_map<uint64_t, Cell> _cells;
    uint64_t _stamp = 0;
};

}  // namespace motor
