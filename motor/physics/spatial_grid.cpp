/*
 * Files objects under the cells their boxes touch and finds them again by cell. Part of the state
 * lives on the objects themselves: the cell range they were filed under, whether they are filed,
 * and the stamp of the last query that saw them. An object that moves needs place() again, and one
 * about to be destroyed needs remove() first, because the cells hold plain pointers.
 */
#include "motor/physics/spatial_grid.hpp"

#include <algorithm>
#include <cmath>

#include "motor/physics/collision_object.hpp"

namespace motor {

// Floors rather than truncates, so -1 falls in cell -1 and not 0, while 64 falls in cell 1. The
// clamp brings huge values within int before the cast.
int SpatialGrid::_cell(double v) {
    double c = std::floor(v / CELL_SIZE);
    return static_cast<int>(std::clamp(c, -1.0e9, 1.0e9));
}

void SpatialGrid::_erase(CollisionObject* obj) {
    if (!obj->_in_grid) return;
    for (int y = obj->_gy0; y <= obj->_gy1; ++y)
        for (int x = obj->_gx0; x <= obj->_gx1; ++x) {
            auto it = _cells.find(_key(x, y));
            if (it == _cells.end()) continue;
            auto& v = it->second.objects;
            auto f = std::find(v.begin(), v.end(), obj);
            if (f != v.end()) {
                *f = v.back();
                v.pop_back();
                // _grid_body must not change while the object is filed, or this count drifts from
                // what place() added.
                if (obj->_grid_body) --it->second.bodies;
            }
            if (v.empty()) _cells.erase(it);
        }
    obj->_in_grid = false;
}

void SpatialGrid::place(CollisionObject* obj, const Rect2& box) {
    int x0 = _cell(box.left()), y0 = _cell(box.top());
    int x1 = _cell(box.right()), y1 = _cell(box.bottom());
    if (obj->_in_grid && x0 == obj->_gx0 && y0 == obj->_gy0 && x1 == obj->_gx1 && y1 == obj->_gy1) return;
    _erase(obj);
    // A huge box (a stray object far away) is clamped to a sane number of cells.
    constexpr int MAX_SPAN = 256;
    x1 = std::min(x1, x0 + MAX_SPAN);
    y1 = std::min(y1, y0 + MAX_SPAN);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Cell& c = _cells[_key(x, y)];
            c.objects.push_back(obj);
            if (obj->_grid_body) ++c.bodies;
        }
    // Recorded after the clamp, so _erase() visits exactly the cells filled above.
    obj->_gx0 = x0;
    obj->_gy0 = y0;
    obj->_gx1 = x1;
    obj->_gy1 = y1;
    obj->_in_grid = true;
}

void SpatialGrid::remove(CollisionObject* obj) { _erase(obj); }

void SpatialGrid::query(const Rect2& box, std::vector<CollisionObject*>& out) {
    // A fresh stamp marks every object unseen without a reset, so one spanning several cells is
    // added once. Results are appended; out is not cleared.
    ++_stamp;
    int x0 = _cell(box.left()), y0 = _cell(box.top());
    int x1 = _cell(box.right()), y1 = _cell(box.bottom());
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            auto it = _cells.find(_key(x, y));
            if (it == _cells.end()) continue;
            for (CollisionObject* o : it->second.objects)
                if (o->_stamp != _stamp) {
                    o->_stamp = _stamp;
                    out.push_back(o);
                }
        }
}

bool SpatialGrid::has_body(const Rect2& box) const {
    int x0 = _cell(box.left()), y0 = _cell(box.top());
    int x1 = _cell(box.right()), y1 = _cell(box.bottom());
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            auto it = _cells.find(_key(x, y));
            if (it != _cells.end() && it->second.bodies > 0) return true;
        }
    return false;
}

}  // namespace motor
