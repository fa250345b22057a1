#include "motor/physics/tile_layer.hpp"

#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/physics_world.hpp"

namespace motor {

void TileLayer::cell_at(Vec2 global_point, int& x, int& y) const {
    Vec2 local = global_point - global_position();
    double ts = tile_size();
    x = static_cast<int>(std::floor(local.x / ts));
    y = static_cast<int>(std::floor(local.y / ts));
}

void TileLayer::_enter_tree() { tree()->server<PhysicsWorld>().add_tile_layer(this); }

void TileLayer::_exit_tree() {
    if (auto* w = tree()->find_server<PhysicsWorld>()) w->remove_tile_layer(this);
}

}  // namespace motor
