// The rising magma: what its factory makes, when it starts, how it advances
// and where its column hurts, with the real player.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "testes/scripts/teste_inimigos_palco.hpp"

using namespace vezo_teste;
using namespace inimigos_teste;
using motor::Vec2;

namespace {

using MagmaTeste = InimigosTeste;

// High above the floor: the column cannot reach a player on it.
constexpr double NO_ALTO = -400.0;


TEST_F(MagmaTeste, FactoryMakesTheNodeItsDamageColumnThenItsPicture) {
    auto m = MagmaSubindo::criar();
    EXPECT_EQ(m->position, (Vec2{0, 0}));
    EXPECT_EQ(m->tree(), nullptr) << "not added";
    EXPECT_FALSE(m->ativo);
    EXPECT_EQ(dynamic_cast<motor::CollisionObject*>(m.get()), nullptr) << "no body";
    ASSERT_EQ(m->children().size(), 2u);

    auto* dano = dynamic_cast<motor::Area*>(m->children()[0].get());
    ASSERT_NE(dano, nullptr);
    EXPECT_EQ(dano->name(), "Dano");
    EXPECT_EQ(dano->collision_layer, 0u);
    EXPECT_EQ(dano->collision_mask, 2u);
    ASSERT_EQ(dano->children().size(), 1u);
    auto* r = dynamic_cast<motor::CollisionShape*>(dano->children()[0].get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shape.type, motor::Shape2D::Type::Rectangle);
    EXPECT_EQ(r->shape.size, (Vec2{16, 224}));
    EXPECT_EQ(r->position, (Vec2{0, -104})) << "from 8 px below the origin to 216 px above it";

    auto* visual = dynamic_cast<motor::AnimatedSprite*>(m->children()[1].get());
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->name(), "Visual");
    EXPECT_EQ(visual->position, (Vec2{0, 8}));
    EXPECT_TRUE(visual->is_playing());
    ASSERT_TRUE(visual->frames);
    EXPECT_EQ(visual->frames->get_frame_count("default"), 4);
    EXPECT_EQ(visual->frames->get_animation_speed("default"), 6.0);
    EXPECT_TRUE(visual->frames->get_animation_loop("default"));
    const auto* q = visual->frames->get_frame("default", 0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->texture.get(), motor::TextureCache::load(MagmaSubindo::IMAGEM).get());
    EXPECT_EQ(q->region.size, (Vec2{16, 224})) << "one frame per column width, as high as the column";
    EXPECT_FALSE(visual->centered);
    EXPECT_EQ(visual->offset, (Vec2{-8, -224})) << "its bottom on the column's foot";
}

struct CasoPartida {
    double adiante;  // the player's x minus the magma's
    bool parte;
};
void PrintTo(const CasoPartida& c, std::ostream* os) { *os << c.adiante << " px ahead"; }

class MagmaPartida : public InimigosTeste, public testing::WithParamInterface<CasoPartida> {};

TEST_P(MagmaPartida, StartsOnlyWhenThePlayerIsHalfACellAhead) {
    const CasoPartida& c = GetParam();
    chao();
    vezo_no_chao(200.0);
    auto m = MagmaSubindo::criar();
    m->position = {vezo->position.x - c.adiante, NO_ALTO};
    MagmaSubindo* magma = por(std::move(m));
    const double x0 = magma->position.x;
    passos(30);
    EXPECT_EQ(magma->ativo, c.parte);
    if (c.parte)
        EXPECT_NEAR(magma->position.x, x0 + 30 * 34.0 * PASSO, 1e-9);
    else
        EXPECT_EQ(magma->position.x, x0);
}

INSTANTIATE_TEST_SUITE_P(Limiar, MagmaPartida,
                         testing::Values(CasoPartida{7.9, false}, CasoPartida{8.0, true}, CasoPartida{40.0, true},
                                         CasoPartida{0.0, false}, CasoPartida{-50.0, false}));

TEST_F(MagmaTeste, OnceStartedItNeverStopsAndHitsHerWhenSheTurnsBack) {
    chao();
    vezo_no_chao(200.0);
    escutar();
    auto m = MagmaSubindo::criar();
    m->position = {150, CHAO_Y - 8};
    MagmaSubindo* magma = por(std::move(m));
    passo();
    ASSERT_TRUE(magma->ativo);
    // She walks back through it.
    apertar("mover_esquerda");
    const int ate_bater = ate([&] { return !eventos.empty(); }, 120);
    soltar("mover_esquerda");
    ASSERT_GT(ate_bater, 0);
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2"}));
    // Now she stands behind it: it goes on regardless.
    vezo->position = {20, CHAO_Y};
    const double x = magma->position.x;
    passos(60);
    EXPECT_TRUE(magma->ativo);
    EXPECT_NEAR(magma->position.x, x + 60 * 34.0 * PASSO, 1e-9);
}

TEST_F(MagmaTeste, ThrowsHerAheadOfItWhenItCatchesUp) {
    chao();
    vezo_no_chao(150.0);
    escutar();
    auto m = MagmaSubindo::criar();
    m->position = {100, CHAO_Y - 8};
    por(std::move(m));
    const int ate_bater = ate([&] { return !eventos.empty(); }, 600);
    ASSERT_GT(ate_bater, 0) << "it catches a player who stands still";
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2"}));
    EXPECT_GT(vezo->velocity.x, 0.0) << "knocked to the right, ahead of it";
}

TEST_F(MagmaTeste, WithoutAPlayerItWaitsAndFindsHerWhenSheComes) {
    chao();
    auto m = MagmaSubindo::criar();
    m->position = {100, NO_ALTO};
    MagmaSubindo* magma = por(std::move(m));
    passos(30);
    EXPECT_FALSE(magma->ativo);
    EXPECT_EQ(magma->position.x, 100);
    vezo_no_chao(150.0);
    EXPECT_TRUE(magma->ativo);
    EXPECT_GT(magma->position.x, 100);
}

// Where the column reaches: the player stands on a ledge so that her feet
// are at a chosen height, with the magma waiting (she is not ahead of it).
struct CasoColuna {
    const char* onde;
    double dx;      // her x minus the magma's
    double pes_dy;  // her feet's y minus the magma's
    bool fere;
};
void PrintTo(const CasoColuna& c, std::ostream* os) { *os << c.onde; }

class MagmaColuna : public InimigosTeste, public testing::WithParamInterface<CasoColuna> {};

TEST_P(MagmaColuna, HurtsSixteenPixelsWideFromItsFootToItsTop) {
    const CasoColuna& c = GetParam();
    // The magma stands on the cell (10, 20): its foot at y = 336, its top at
    // y = 112. A ledge of one row holds her up at the chosen height.
    const Vec2 origem = {168, 328};
    const double pes = origem.y + c.pes_dy;
    const int linha = static_cast<int>(pes) / TILE;
    ASSERT_EQ(linha * TILE, pes) << "her feet stand on a ledge's top";
    blocos(0, 30, linha);
    por_vezo({origem.x + c.dx, pes});
    passos(2);
    ASSERT_TRUE(vezo->is_on_floor());
    escutar();
    auto m = MagmaSubindo::criar();
    m->position = origem;
    MagmaSubindo* magma = por(std::move(m));
    passos(3);
    EXPECT_FALSE(magma->ativo);
    EXPECT_EQ(!eventos.empty(), c.fere);
}

INSTANTIATE_TEST_SUITE_P(Alcance, MagmaColuna,
                         testing::Values(
                             // Her feet at the column's foot.
                             CasoColuna{"AtTheFoot", 0, 8, true},
                             // Her head (34 px) just inside the top / feet 2 px above the top.
                             CasoColuna{"HeadInTheTop", 0, -200, true},
                             CasoColuna{"AboveTheTop", 0, -232, false},
                             // Her capsule is 12 px wide: 6 + 8 = 14 px apart only touches.
                             CasoColuna{"BesideItOnTheLeft", -16, 8, false},
                             CasoColuna{"BrushingItOnTheLeft", -8, 8, true}),
                         [](const auto& info) { return std::string(info.param.onde); });

TEST_F(MagmaTeste, AdvancesByThePhysicsStepNotByTheFrame) {
    chao();
    vezo_no_chao(200.0);
    auto m = MagmaSubindo::criar();
    m->position = {100, NO_ALTO};
    MagmaSubindo* magma = por(std::move(m));
    passo();
    ASSERT_TRUE(magma->ativo);
    const double x = magma->position.x;
    tree->frame(0.1);
    tree->frame(0.1);
    EXPECT_EQ(magma->position.x, x);
    tree->physics_step();
    EXPECT_NEAR(magma->position.x, x + 34.0 * PASSO, 1e-9);
}

}  // namespace
