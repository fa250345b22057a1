// One physics step of a level with 500 pieces: walkers, player-like bodies
// with areas, solid blocks, swaying platforms and trigger areas, standing on
// ten shelves of terrain. The same pieces in a 2400-column level and in a
// 100-column one should cost about the same: the step follows what is near,
// not the width of the level. A third case spreads them over the wide level.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/animatable_body.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/static_body.hpp"
#include "motor/physics/tile_layer.hpp"

using namespace motor;

namespace {

constexpr int ROWS = 40;
constexpr int PIECES = 500;
constexpr int SHELVES = 10;
constexpr double TILE = 16.0;

struct Walker : CharacterBody {
    int dir = -1;
    void _physics_process(double dt) override {
        if (!is_on_floor()) velocity.y = std::min(velocity.y + 900.0 * dt, 520.0);
        velocity.x = dir * 46.0;
        move_and_slide();
        if (is_on_wall()) dir = -dir;
    }
};

struct Sway : AnimatableBody {
    Vec2 base;
    double t = 0;
    void _ready() override { base = position; }
    void _physics_process(double dt) override {
        t += dt;
        position.y = base.y + std::sin(t * 2 * PI / 2.2) * 4.0;
    }
};

template <typename T>
T* with_shape(T* obj, Shape2D shape, Vec2 offset = {}) {
    auto s = std::make_unique<CollisionShape>(shape);
    s->position = offset;
    obj->add_child(std::move(s));
    return obj;
}

// Shelf s has its top at this y (rows 3, 7, ... 39).
double shelf_top(int s) { return (3 + 4 * s) * TILE; }

void build(SceneTree& tree, int columns, bool spread) {
    auto level = std::make_unique<Node2D>("fase");
    auto ts = std::make_shared<TileSet>();
    ts->add_tile(TileShape{TileShape::Kind::Full, Rect2{0, 0, 16, 16}});
    auto layer = std::make_unique<TileLayer>();
    layer->tile_set = ts;
    for (int s = 0; s < SHELVES; ++s)
        for (int x = 0; x < columns; ++x) layer->set_cell(x, 3 + 4 * s, 0);
    layer->set_cell(columns - 1, ROWS - 1, 0);
    level->add_child(std::move(layer));

    const int per_shelf = PIECES / SHELVES;
    // Compact: every piece within the first 100 columns; spread: over all of them.
    const double span = (spread ? columns : 100) * TILE;
    for (int i = 0; i < PIECES; ++i) {
        int s = i / per_shelf, k = i % per_shelf;
        double x = (k + 0.5) * span / per_shelf;
        double top = shelf_top(s);
        switch (i % 5) {
            case 0: {  // a walking creature
                auto w = std::make_unique<Walker>();
                w->position = {x, top};
                w->collision_layer = 4;
                with_shape(w.get(), Shape2D::circle(7), {0, -7});
                level->add_child(std::move(w));
                break;
            }
            case 1: {  // a body on the player layer with its own damage area
                auto w = std::make_unique<Walker>();
                w->position = {x, top};
                w->collision_layer = 2;
                with_shape(w.get(), Shape2D::capsule(8, 16), {0, -8});
                auto dano = std::make_unique<Area>("Dano");
                with_shape(dano.get(), Shape2D::rectangle({16, 14}), {0, -8});
                w->add_child(std::move(dano));
                level->add_child(std::move(w));
                break;
            }
            case 2: {  // a solid block on the shelf
                auto b = std::make_unique<StaticBody>();
                b->position = {x, top - 8};
                with_shape(b.get(), Shape2D::rectangle({16, 16}));
                level->add_child(std::move(b));
                break;
            }
            case 3: {  // a swaying platform above the shelf
                auto p = std::make_unique<Sway>();
                p->position = {x, top - 44};
                with_shape(p.get(), Shape2D::rectangle({32, 8}));
                level->add_child(std::move(p));
                break;
            }
            default: {  // a trigger area
                auto a = std::make_unique<Area>();
                a->position = {x, top - 24};
                with_shape(a.get(), Shape2D::rectangle({16, 48}));
                level->add_child(std::move(a));
                break;
            }
        }
    }
    tree.set_current_scene(std::move(level));
    tree.steps(30);  // everything has landed
}

void BM_PhysicsStep(benchmark::State& state) {
    SceneTree tree;
    build(tree, static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) tree.physics_step();
    state.SetLabel(std::to_string(state.range(0)) + " columns, " + (state.range(1) ? "spread" : "compact"));
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Args({2400, 0})->Args({100, 0})->Args({2400, 1})->Unit(benchmark::kMicrosecond);

// The bench program's entry point lives here while this is its only file.
