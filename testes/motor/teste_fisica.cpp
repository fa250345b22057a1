// Character bodies against tiles and solid bodies: landing, walls, ceilings,
// one-way strips, pushing out, ray casts, disabled shapes, fast falls.
#include <gtest/gtest.h>

#include <cmath>

#include "teste_fisica_apoio.hpp"

using namespace motor;
using namespace fisica_apoio;

namespace {

struct Forma {
    const char* nome;
    Shape2D forma;
    Vec2 deslocamento;  // the shape's centre from the feet
};

// The shapes the game's bodies use, all standing on their origin.
const Forma FORMAS[] = {
    {"capsula_em_pe", Shape2D::capsule(6, 34), {0, -17}},
    {"capsula_agachada", Shape2D::capsule(6, 18), {0, -9}},
    {"circulo", Shape2D::circle(7), {0, -7}},
    {"retangulo", Shape2D::rectangle({12, 30}), {0, -15}},
};

}  // namespace

TEST(Fisica, LandsOnTheFloorAndStaysOnIt) {
    for (const Forma& f : FORMAS) {
        SCOPED_TRACE(f.nome);
        SceneTree tree;
        grade(tree.root(), {
                               "..........",
                               "..........",
                               "..........",
                               "..........",
                               "..........",
                               "##########",
                           });
        // Feet 3.3 px into the cell row 1, well above the floor at y = 80.
        auto* b = criar<Andador>(tree.root(), {40.3, 19.3}, f.forma, f.deslocamento);
        bool pousou = false;
        for (int i = 0; i < 90; ++i) {
            tree.step();
            if (b->is_on_floor()) pousou = true;
            ASSERT_LE(caixa(b).bottom(), 80.0 + 1e-6) << "step " << i;
        }
        EXPECT_TRUE(pousou);
        EXPECT_TRUE(b->is_on_floor());
        EXPECT_NEAR(b->position.y, 80.0, 1e-6);
        EXPECT_EQ(b->velocity.y, 0.0);
        EXPECT_EQ(b->floor_body(), nullptr);  // tiles are no body
        // Standing still with no gravity keeps it on the floor.
        b->gravidade = false;
        tree.steps(5);
        EXPECT_TRUE(b->is_on_floor());
        EXPECT_NEAR(b->position.y, 80.0, 1e-6);
    }
}

TEST(Fisica, WalksIntoAWallAndStopsWithZeroHorizontalSpeed) {
    struct Caso {
        double andar;
        double x0;
        double face_esperada;  // the side of the box that must rest on the wall
    };
    const Caso casos[] = {{114.0, 40.0, 112.0}, {170.0, 40.0, 112.0}, {520.0, 40.0, 112.0},
                          {-114.0, 80.0, 32.0}, {-520.0, 90.0, 32.0}};
    for (const Forma& f : FORMAS)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(f.nome) + " at " + std::to_string(c.andar));
            SceneTree tree;
            grade(tree.root(), {
                                   "##.....##",
                                   "##.....##",
                                   "##.....##",
                                   "#########",
                               });
            auto* b = criar<Andador>(tree.root(), {c.x0, 48.0}, f.forma, f.deslocamento);
            b->andar = c.andar;
            bool na_parede = false;
            for (int i = 0; i < 60; ++i) {
                b->andar = c.andar;
                tree.step();
                if (b->is_on_wall()) {
                    na_parede = true;
                    EXPECT_EQ(b->velocity.x, 0.0);
                    EXPECT_EQ(b->wall_side(), c.andar > 0 ? 1 : -1);
                }
            }
            ASSERT_TRUE(na_parede);
            Rect2 r = caixa(b);
            EXPECT_NEAR(c.andar > 0 ? r.right() : r.left(), c.face_esperada, 1e-6);
            EXPECT_TRUE(b->is_on_floor());  // walking along the floor is not blocked by it
        }
}

TEST(Fisica, HitsACeilingAndLosesItsUpwardSpeed) {
    for (const Forma& f : FORMAS) {
        SCOPED_TRACE(f.nome);
        SceneTree tree;
        grade(tree.root(), {
                               "#####",
                               ".....",
                               ".....",
                               ".....",
                               ".....",
                               "#####",
                           });
        auto* b = criar<Andador>(tree.root(), {40.0, 80.0}, f.forma, f.deslocamento);
        tree.step();
        ASSERT_TRUE(b->is_on_floor());
        b->velocity.y = -420.0;  // a jump high enough for every shape
        bool teto = false;
        for (int i = 0; i < 30 && !teto; ++i) {
            tree.step();
            teto = b->is_on_ceiling();
        }
        ASSERT_TRUE(teto);
        EXPECT_EQ(b->velocity.y, 0.0);
        EXPECT_NEAR(caixa(b).top(), 16.0, 1e-6);
        tree.steps(40);  // falls back down
        EXPECT_TRUE(b->is_on_floor());
        EXPECT_NEAR(b->position.y, 80.0, 1e-6);
    }
}

TEST(Fisica, OneWayStripHoldsFromAboveAndLetsThroughFromBelow) {
    // The strip of the '-' cell at row 3 spans y 52..57.
    const std::vector<std::string> mapa = {
        "......",
        "......",
        "......",
        "..--..",
        "......",
        "......",
        "######",
    };
    struct Caso {
        const char* nome;
        double pes;         // feet y at start
        double vy;          // starting speed
        double pes_final;   // where the feet end
        double x = 48.0;    // feet x at start
        double andar = 0.0; // walking speed
        double x_final = 48.0;
    };
    const Caso casos[] = {
        {"falls onto it", 20.0, 0.0, 52.0},
        {"falls onto it at full speed", 8.0, 520.0, 52.0},
        {"jumps up through it and lands on it", 96.0, -420.0, 52.0},
        {"starts inside it and drops through", 54.0, 0.0, 96.0},
        {"a weak jump from below falls back to the ground", 96.0, -200.0, 96.0},
        // Sideways into the strip (x 32..64) while level with it: never blocked.
        {"a jump from beside it into its left end passes through", 96.0, -300.0, 96.0, 16.0, 30.0, 76.0},
        {"a jump from beside it into its right end passes through", 96.0, -300.0, 96.0, 80.0, -30.0, 20.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SceneTree tree;
        grade(tree.root(), mapa);
        auto* b = criar<Andador>(tree.root(), {c.x, c.pes}, Shape2D::capsule(6, 34), {0, -17});
        b->velocity.y = c.vy;
        b->andar = c.andar;
        bool na_altura_da_faixa = false;
        for (int i = 0; i < 120; ++i) {
            tree.step();
            Rect2 r = caixa(b);
            if (r.right() > 32.0 && r.left() < 64.0 && r.top() < 57.0 && r.bottom() > 52.0) na_altura_da_faixa = true;
            EXPECT_FALSE(b->is_on_wall()) << "step " << i;
        }
        EXPECT_TRUE(b->is_on_floor());
        EXPECT_NEAR(b->position.y, c.pes_final, 1e-6);
        EXPECT_NEAR(b->position.x, c.x_final, 1e-6);
        if (c.andar != 0.0) {
            EXPECT_TRUE(na_altura_da_faixa) << "the body crossed the strip's ends level with it";
        }
    }
}

TEST(Fisica, OneWayBodyBlocksOnlyFromAbove) {
    for (bool de_cima : {true, false}) {
        SCOPED_TRACE(de_cima ? "from above" : "from below");
        SceneTree tree;
        grade(tree.root(), {"......", "......", "......", "......", "......", "......", "######"});
        auto* p = criar<StaticBody>(tree.root(), {48, 48}, Shape2D::rectangle({32, 8}));  // top at 44
        forma_de(p)->one_way = true;
        auto* b = criar<Andador>(tree.root(), {48.0, de_cima ? 10.0 : 96.0}, Shape2D::capsule(6, 34), {0, -17});
        if (!de_cima) b->velocity.y = -420.0;
        tree.steps(100);
        EXPECT_TRUE(b->is_on_floor());
        EXPECT_NEAR(b->position.y, 44.0, 1e-6);
        EXPECT_EQ(b->floor_body(), p);
    }
}

TEST(Fisica, BodyStartingInsideASolidIsPushedOutTheShortestWay) {
    // A block of rows 2-5, columns 2-7 (x 32..128, y 32..96); the box is 12 x 30.
    struct Caso {
        const char* nome;
        Vec2 pes;
        Vec2 pes_esperados;
    };
    const Caso casos[] = {
        {"just inside the top", {70, 40}, {70, 32}},
        {"just inside the left face", {36, 70}, {26, 70}},
        {"just inside the right face", {126, 70}, {134, 70}},
        {"just inside the bottom", {70, 120}, {70, 126}},
        {"deep in, nearer the left", {44, 90}, {26, 90}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SceneTree tree;
        grade(tree.root(), {
                               "..........",
                               "..........",
                               "..######..",
                               "..######..",
                               "..######..",
                               "..######..",
                               "..........",
                               "..........",
                               "..........",
                               "..........",
                           });
        auto* b = criar<CharacterBody>(tree.root(), {0, 0}, Shape2D::rectangle({12, 30}), {0, -15});
        b->set_global_position(c.pes);  // teleported
        b->velocity = {};
        b->move_and_slide();
        EXPECT_NEAR(b->position.x, c.pes_esperados.x, 1e-6);
        EXPECT_NEAR(b->position.y, c.pes_esperados.y, 1e-6);
        EXPECT_FALSE(tree.server<PhysicsWorld>().box_blocked(caixa(b), 1));
    }
}

TEST(Fisica, PushOutFindsAFreeSpotBetweenSolids) {
    // A pocket one cell wide: pushing left or right would end in the walls,
    // so the body goes up out of the floor it was teleported into.
    SceneTree tree;
    grade(tree.root(), {
                           "###.###",
                           "###.###",
                           "###.###",
                           "#######",
                       });
    auto* b = criar<CharacterBody>(tree.root(), {56, 52}, Shape2D::rectangle({12, 30}), {0, -15});
    b->move_and_slide();
    EXPECT_NEAR(b->position.x, 56.0, 1e-6);
    EXPECT_NEAR(b->position.y, 48.0, 1e-6);
    EXPECT_TRUE(b->is_on_floor());
}

TEST(Fisica, CeilingProbeSeesALowCeilingOverACrouchedBox) {
    struct Caso {
        double teto;  // the ceiling's bottom, px above the feet
        bool bate;    // the standing capsule (34 px) would overlap it
    };
    const Caso casos[] = {{20.0, true}, {33.0, true}, {34.0, false}, {48.0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teto);
        SceneTree tree;
        grade(tree.root(), {"......", "......", "......", "......", "......", "......", "######"});
        // Feet on the floor at y 96; a solid ceiling over the box.
        criar<StaticBody>(tree.root(), {48, 96 - c.teto - 8}, Shape2D::rectangle({96, 16}));
        auto* b = criar<Andador>(tree.root(), {48, 96}, Shape2D::rectangle({12, 18}), {0, -9});
        auto ray = std::make_unique<RayCast>("Teto");
        ray->position = {0, -18};
        ray->target_position = {0, -15.99};  // up to the standing capsule's top
        auto* teto = b->add_child(std::move(ray));
        tree.step();
        ASSERT_TRUE(b->is_on_floor());
        EXPECT_EQ(teto->is_colliding(), c.bate);
        if (c.bate) {
            EXPECT_NEAR(teto->get_collision_point().y, 96 - c.teto, 1e-6);
            EXPECT_EQ(teto->get_collision_normal(), (Vec2{0, 1}));
            EXPECT_NE(dynamic_cast<StaticBody*>(teto->get_collider()), nullptr);
        }
    }
}

TEST(Fisica, RayQueryHitsTilesByMaskAndSkipsOneWay) {
    SceneTree tree;
    grade(tree.root(), {
                           "......",
                           "..-...",
                           "......",
                           "....#.",
                       });
    auto& w = tree.server<PhysicsWorld>();
    // Down through the one-way strip of cell (2,1) onto nothing.
    EXPECT_FALSE(w.intersect_ray({40, 0}, {40, 64}, 1).hit);
    // Across to the tile of cell (4,3).
    auto h = w.intersect_ray({0, 56}, {95, 56}, 1);
    ASSERT_TRUE(h.hit);
    EXPECT_NEAR(h.point.x, 64.0, 1e-9);
    EXPECT_EQ(h.normal, (Vec2{-1, 0}));
    EXPECT_NE(h.contact.tile_layer, nullptr);
    EXPECT_EQ(h.contact.cell_x, 4);
    EXPECT_EQ(h.contact.cell_y, 3);
    // The terrain layer is not on mask 2.
    EXPECT_FALSE(w.intersect_ray({0, 56}, {95, 56}, 2).hit);
    // Too short to reach.
    EXPECT_FALSE(w.intersect_ray({0, 56}, {63, 56}, 1).hit);
    // Starting inside a tile hits at once.
    auto dentro = w.intersect_ray({70, 56}, {70, 20}, 1);
    ASSERT_TRUE(dentro.hit);
    EXPECT_EQ(dentro.point, (Vec2{70, 56}));
}

namespace {
// Turns a shape off (deferred) during the physics step in which it is asked to.
struct Desligador : Node {
    CollisionShape* alvo = nullptr;
    bool agora = false;
    bool visto_no_passo = true;
    void _physics_process(double) override {
        if (!agora) return;
        agora = false;
        alvo->set_disabled_deferred(true);
        visto_no_passo = !alvo->is_disabled();
    }
};
}  // namespace

TEST(Fisica, DisabledShapeStopsBlockingAfterTheStep) {
    SceneTree tree;
    grade(tree.root(), {"......", "......", "......", "......", "......", "......", "......", "######"});
    auto* d = tree.root()->add_child(std::make_unique<Desligador>());
    auto* chao = criar<StaticBody>(tree.root(), {48, 52}, Shape2D::rectangle({64, 8}));  // top at 48
    auto* b = criar<Andador>(tree.root(), {48, 30}, Shape2D::capsule(6, 34), {0, -17});
    tree.steps(30);
    ASSERT_TRUE(b->is_on_floor());
    ASSERT_NEAR(b->position.y, 48.0, 1e-6);
    d->alvo = forma_de(chao);
    d->agora = true;
    tree.physics_step();
    EXPECT_TRUE(d->visto_no_passo);  // still enabled during the step
    EXPECT_TRUE(b->is_on_floor());   // and the body still stood on it
    EXPECT_TRUE(forma_de(chao)->is_disabled());
    tree.frame(SceneTree::PHYSICS_DT);
    tree.steps(40);
    EXPECT_NEAR(b->position.y, 112.0, 1e-6);  // fell through to the ground
    // Back on: the body, now below it, is not disturbed; one above lands on it.
    forma_de(chao)->set_disabled(false);
    auto* c = criar<Andador>(tree.root(), {48, 20}, Shape2D::capsule(6, 18), {0, -9});
    tree.steps(30);
    EXPECT_NEAR(c->position.y, 48.0, 1e-6);
    EXPECT_NEAR(b->position.y, 112.0, 1e-6);
}

TEST(Fisica, FallingAt520NeverPassesThroughATile) {
    // A single tile, the one-way strip and an 8 px platform, met at every
    // sub-pixel phase of the fall; the body falls at full speed from the start.
    struct Alvo {
        const char* nome;
        char glifo;      // in the tile grid, or 0 for a solid body
        double topo;
    };
    const Alvo alvos[] = {{"tile", '#', 160.0}, {"one-way strip", '-', 164.0}, {"thin body", 0, 160.0}};
    for (const Alvo& a : alvos)
        for (int fase = 0; fase < 36; ++fase) {
            SCOPED_TRACE(std::string(a.nome) + " phase " + std::to_string(fase));
            SceneTree tree;
            std::vector<std::string> mapa(12, "....");
            if (a.glifo) mapa[10][1] = a.glifo;
            grade(tree.root(), mapa);
            if (!a.glifo) criar<StaticBody>(tree.root(), {24, 164}, Shape2D::rectangle({16, 8}));
            auto* b = criar<Andador>(tree.root(), {24, 20.0 + fase * 0.25}, Shape2D::rectangle({6, 12}), {0, -6});
            b->velocity.y = QUEDA_MAX;
            tree.steps(40);
            EXPECT_TRUE(b->is_on_floor());
            EXPECT_NEAR(b->position.y, a.topo, 1e-6);
        }
    // Thrown up at 520 (the trampoline) into a one-tile ceiling; and sideways.
    for (int fase = 0; fase < 36; ++fase) {
        SCOPED_TRACE(fase);
        SceneTree tree;
        grade(tree.root(), {"....", ".#..", "....", "....", "....", "....", "....", "....", "....", "....", "....",
                            "####"});
        auto* b = criar<Andador>(tree.root(), {24, 150.0 - fase * 0.25}, Shape2D::rectangle({6, 12}), {0, -6});
        b->velocity.y = -520.0;
        b->gravidade = false;
        tree.steps(30);
        EXPECT_NEAR(caixa(b).top(), 32.0, 1e-6);

        SceneTree t2;
        grade(t2.root(), {"..........", "........#.", ".........."});
        auto* c = criar<CharacterBody>(t2.root(), {3.0 + fase * 0.25, 24}, Shape2D::rectangle({6, 12}));
        for (int i = 0; i < 30; ++i) {
            c->velocity.x = 520.0;
            c->move_and_slide();
        }
        EXPECT_NEAR(caixa(c).right(), 128.0, 1e-6);
    }
}

TEST(Fisica, MaskDecidesWhatBlocks) {
    SceneTree tree;
    grade(tree.root(), {"......", "......", "......", "......", "######"});
    auto* parede = criar<StaticBody>(tree.root(), {72, 48}, Shape2D::rectangle({16, 32}));
    parede->collision_layer = 4;
    auto* b = criar<Andador>(tree.root(), {40, 64}, Shape2D::rectangle({12, 30}), {0, -15});
    b->andar = 114;
    tree.steps(30);
    EXPECT_GT(b->position.x, 90.0);  // not on its mask: walks through
    auto* c = criar<Andador>(tree.root(), {40, 64}, Shape2D::rectangle({12, 30}), {0, -15});
    c->collision_mask = 1 | 4;
    c->andar = 114;
    tree.steps(30);
    EXPECT_NEAR(caixa(c).right(), 64.0, 1e-6);
    // Character bodies never block each other: one walks back through the other.
    c->andar = -114;
    auto* d = criar<Andador>(tree.root(), {20, 64}, Shape2D::rectangle({12, 30}), {0, -15});
    d->andar = 114;
    tree.steps(20);
    EXPECT_GT(d->position.x, 50.0);
    EXPECT_LT(c->position.x, 30.0);
}
