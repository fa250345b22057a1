// Animatable bodies: carrying a body that stands on them, lifting a body
// they rise into, pushing one they move into.
#include <gtest/gtest.h>

#include <cmath>

#include "teste_fisica_apoio.hpp"

using namespace motor;
using namespace fisica_apoio;

namespace {

// Sways along a sine like the floating platforms, or sinks at a steady
// speed like the crumbling floor.
struct Balanco : AnimatableBody {
    Vec2 base;
    double amplitude = 0, periodo = 1, t = 0;
    bool horizontal = false;
    double afundar = 0;  // px/s downward, instead of swaying
    void _ready() override { base = position; }
    void _physics_process(double dt) override {
        t += dt;
        if (afundar != 0) {
            position.y += afundar * dt;
            return;
        }
        double o = std::sin(t * 2 * PI / periodo) * amplitude;
        if (horizontal)
            position.x = base.x + o;
        else
            position.y = base.y + o;
    }
};

Balanco* plataforma(Node* pai, Vec2 pos, Vec2 tamanho) {
    return criar<Balanco>(pai, pos, Shape2D::rectangle(tamanho));
}

}  // namespace

TEST(FisicaPlataformas, BodyStandingOnAMovingPlatformStaysOnIt) {
    struct Caso {
        const char* nome;
        bool horizontal;
        double amplitude, periodo, afundar;
        bool plataforma_primeiro;  // tree order: the platform steps before the body
    };
    const Caso casos[] = {
        {"cable car, platform first", true, 64, 4.0, 0, true},
        {"cable car, body first", true, 64, 4.0, 0, false},
        {"buoy, platform first", false, 6, 2.2, 0, true},
        {"buoy, body first", false, 6, 2.2, 0, false},
        {"fast bob, body first", false, 24, 1.0, 0, false},
        {"sinking floor, platform first", false, 0, 1, 120, true},
        {"sinking floor, body first", false, 0, 1, 120, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SceneTree tree;
        Balanco* p = nullptr;
        auto fazer_plataforma = [&] {
            p = plataforma(tree.root(), {200, 200}, {32, 8});  // top at 196
            p->horizontal = c.horizontal;
            p->amplitude = c.amplitude;
            p->periodo = c.periodo;
        };
        if (c.plataforma_primeiro) fazer_plataforma();
        auto* b = criar<Andador>(tree.root(), {205, 196}, Shape2D::capsule(6, 34), {0, -17});
        if (!c.plataforma_primeiro) fazer_plataforma();
        tree.step();  // lands
        p->afundar = c.afundar;  // a floor sinks once stood on
        const double lado = b->position.x - p->position.x;
        EXPECT_NEAR(lado, 5.0, 2.0);
        for (int i = 0; i < 150; ++i) {
            tree.step();
            ASSERT_TRUE(b->is_on_floor()) << "step " << i;
            ASSERT_EQ(b->floor_body(), p);
            ASSERT_NEAR(b->position.y, caixa(p).top(), 1e-6) << "step " << i;
            ASSERT_NEAR(b->position.x - p->position.x, lado, 1e-6) << "step " << i;
        }
    }
}

TEST(FisicaPlataformas, CarriedBodyIsStillStoppedByWalls) {
    SceneTree tree;
    grade(tree.root(), {
                           "..........#",
                           "..........#",
                           "..........#",
                           "..........#",
                       });
    auto* p = plataforma(tree.root(), {120, 56}, {48, 8});  // top at 52
    p->horizontal = true;
    p->amplitude = 64;
    p->periodo = 2.0;
    auto* b = criar<Andador>(tree.root(), {140, 52}, Shape2D::rectangle({12, 30}), {0, -15});
    double mais_direita = 0;
    for (int i = 0; i < 60; ++i) {
        tree.step();
        mais_direita = std::max(mais_direita, caixa(b).right());
    }
    EXPECT_NEAR(mais_direita, 160.0, 1e-6);  // the wall's face; the platform went on under it
}

TEST(FisicaPlataformas, RisingPlatformLiftsABodyStandingBesideIt) {
    // The body stands on the ground with half its box over a gap; a
    // platform comes up through the gap.
    SceneTree tree;
    grade(tree.root(), {
                           "..........",
                           "..........",
                           "..........",
                           "..........",
                           "..........",
                           "..........",
                           "####..####",
                       });  // ground top at 96, gap x 64..96
    auto* b = criar<Andador>(tree.root(), {62, 96}, Shape2D::rectangle({12, 30}), {0, -15});
    tree.step();
    ASSERT_TRUE(b->is_on_floor());
    auto* p = plataforma(tree.root(), {80, 104}, {32, 8});  // top at 100, below the ground line
    p->afundar = -28.0;                                   // rises like the balloon stone
    for (int i = 0; i < 90; ++i) tree.step();
    double topo = caixa(p).top();
    EXPECT_LT(topo, 96.0 - 30.0);
    EXPECT_NEAR(b->position.y, topo, 1e-6);
    EXPECT_TRUE(b->is_on_floor());
    EXPECT_EQ(b->floor_body(), p);
}

TEST(FisicaPlataformas, PlatformMovingSidewaysPushesABodyItRunsInto) {
    SceneTree tree;
    grade(tree.root(), {"..............", "..............", "..............", "##############"});
    auto* p = criar<Balanco>(tree.root(), {40, 32}, Shape2D::rectangle({16, 32}));  // x 32..48
    p->horizontal = true;
    p->amplitude = 48;
    p->periodo = 4.0;  // moves right first
    auto* b = criar<Andador>(tree.root(), {60, 48}, Shape2D::rectangle({12, 30}), {0, -15});
    double mais_longe = 0;
    for (int i = 0; i < 60; ++i) {
        tree.step();
        EXPECT_FALSE(caixa(b).intersects(caixa(p).grow(-1e-3))) << "step " << i;
        mais_longe = std::max(mais_longe, b->position.x);
    }
    // The platform reached x 88 (its right face at 96); the body's left face stays on it.
    EXPECT_NEAR(mais_longe, 96.0 + 6.0, 0.5);
    EXPECT_TRUE(b->is_on_floor());
}

TEST(FisicaPlataformas, BodyThatJumpsOffIsNoLongerCarried) {
    SceneTree tree;
    // The body steps first, so its jump comes before the platform's move.
    auto* b = criar<Andador>(tree.root(), {200, 196}, Shape2D::capsule(6, 34), {0, -17});
    auto* p = plataforma(tree.root(), {200, 200}, {32, 8});
    p->horizontal = true;
    p->amplitude = 64;
    p->periodo = 4.0;
    tree.steps(10);
    ASSERT_EQ(b->floor_body(), p);
    b->velocity.y = -320;
    double x = b->position.x;
    tree.steps(5);
    EXPECT_FALSE(b->is_on_floor());
    EXPECT_EQ(b->floor_body(), nullptr);
    EXPECT_NEAR(b->position.x, x, 1e-6);  // the jump keeps no platform motion
}
