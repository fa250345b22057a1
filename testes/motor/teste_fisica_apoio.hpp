#pragma once
// Small fixtures for the physics tests: a tile grid drawn as text, bodies
// with one shape, a walker that falls and walks like the game's creatures.
#include <memory>
#include <string>
#include <vector>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/animatable_body.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/physics_world.hpp"
#include "motor/physics/ray_cast.hpp"
#include "motor/physics/static_body.hpp"
#include "motor/physics/tile_layer.hpp"

namespace fisica_apoio {

using namespace motor;

constexpr double TILE = 16.0;
constexpr double GRAVIDADE = 1400.0;
constexpr double QUEDA_MAX = 520.0;

// '#' a full tile, '-' the one-way strip (4 to 9 px below the cell's top), anything else empty.
inline TileLayer* grade(Node* pai, const std::vector<std::string>& linhas) {
    auto ts = std::make_shared<TileSet>();
    ts->add_tile(TileShape{TileShape::Kind::Full, Rect2{0, 0, 16, 16}});
    ts->add_tile(TileShape{TileShape::Kind::OneWay, Rect2{0, 4, 16, 5}});
    auto layer = std::make_unique<TileLayer>();
    layer->set_name("chao");
    layer->tile_set = ts;
    for (size_t y = 0; y < linhas.size(); ++y)
        for (size_t x = 0; x < linhas[y].size(); ++x) {
            char c = linhas[y][x];
            if (c == '#') layer->set_cell(static_cast<int>(x), static_cast<int>(y), 0);
            if (c == '-') layer->set_cell(static_cast<int>(x), static_cast<int>(y), 1);
        }
    return pai->add_child(std::move(layer));
}

// A body that falls (no gravity on the floor) and walks at `andar` px/s.
struct Andador : CharacterBody {
    double andar = 0.0;
    bool gravidade = true;
    void _physics_process(double dt) override {
        if (gravidade && !is_on_floor()) velocity.y = std::min(velocity.y + GRAVIDADE * dt, QUEDA_MAX);
        if (andar != 0.0) velocity.x = andar;
        move_and_slide();
    }
};

template <typename T>
T* com_forma(T* obj, Shape2D forma, Vec2 deslocamento = {}) {
    auto s = std::make_unique<CollisionShape>(forma, "Forma");
    s->position = deslocamento;
    obj->add_child(std::move(s));
    return obj;
}

template <typename T>
T* criar(Node* pai, Vec2 pos, Shape2D forma, Vec2 deslocamento = {}) {
    auto o = std::make_unique<T>();
    o->position = pos;
    com_forma(o.get(), forma, deslocamento);
    return pai->add_child(std::move(o));
}

inline CollisionShape* forma_de(Node* n) { return dynamic_cast<CollisionShape*>(n->find_child("Forma")); }

inline Rect2 caixa(const CollisionObject* o) {
    Rect2 r;
    o->enabled_bounds(r);
    return r;
}

}  // namespace fisica_apoio
