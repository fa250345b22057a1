// The pigeon of the level scenes' piece, and the builder placing the four
// walking enemies from a grid.
#include <cmath>
#include <filesystem>
#include <ostream>

#include "cenas/cena_inicial.hpp"
#include "cenas/pombo_cena.hpp"
#include "motor/core/scenes.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/inimigos/pombo.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"
#include "testes/scripts/teste_inimigos_palco.hpp"

using namespace vezo_teste;
using namespace inimigos_teste;
using motor::Vec2;

namespace {

// Checks the pigeon by stepping a small level one frame at a time and comparing position,
// direction, scale and alert time with worked-out values. The pigeon walks, stops and swells while
// the player is near, then flies off and is removed. This fixture puts the piece in the current
// scene and hands back a raw pointer, so tests that follow it to its removal hold a Handle
// instead. A second fixture opens registered levels to see which walkers the builder makes from a
// grid, and where.
class PomboTeste : public InimigosTeste {
protected:
    Pombo* novo_pombo(Vec2 pes) {
        auto p = cenas::pombo_cena();
        // Placed before it joins the scene, so it never spends a moment at the origin. The tree
        // owns it after the move.
        static_cast<motor::Node2D*>(p.get())->position = pes;
        return static_cast<Pombo*>(tree->current_scene()->add_child(std::move(p)));
    }
    static motor::Sprite* sprite(Pombo* p) { return dynamic_cast<motor::Sprite*>(p->find_child("Sprite")); }
};

// The piece is examined outside a tree, as pombo_cena() returns it.
TEST_F(PomboTeste, ThePieceIsAPigeonWithItsPictureAndDamageArea) {
    auto peca = cenas::pombo_cena();
    auto* p = dynamic_cast<Pombo*>(peca.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->collision_layer, 4u);
    EXPECT_EQ(p->collision_mask, 1u);
    EXPECT_EQ(p->direcao, -1);
    auto* s = dynamic_cast<motor::Sprite*>(p->find_child("Sprite"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture.get(), motor::TextureCache::load(cenas::IMAGEM_POMBO).get());
    // An empty texture would make the expected offset zero and the next check meaningless.
    ASSERT_GT(s->texture->width(), 0);
    EXPECT_EQ(s->offset, (Vec2{-s->texture->width() / 2.0, -double(s->texture->height())})) << "stands on its feet";
    auto* dano = dynamic_cast<motor::Area*>(p->find_child("Dano"));
    ASSERT_NE(dano, nullptr);
    EXPECT_EQ(dano->collision_mask, 2u);
    EXPECT_EQ(dano->collision_layer, 0u);
    // The damage area's shape is already its child but is not registered while the piece is
    // outside a tree.
    EXPECT_EQ(dano->shapes().size(), 0u) << "not in the tree yet";
    ASSERT_EQ(dano->children().size(), 1u);
    ASSERT_NE(dynamic_cast<motor::CollisionShape*>(p->find_child("Forma")), nullptr);
}

TEST_F(PomboTeste, WalksLeftMirroredAndTurnsAtAWall) {
    chao();
    // One block in column 3, just above the ground row: with 16 px cells it spans x = 48 to 64.
    blocos(3, 3, LINHA_CHAO - 1);
    Pombo* p = novo_pombo({100, CHAO_Y});
    passos(30);
    EXPECT_NEAR(p->position.x, 100 - 30 * 28.0 * PASSO, 1e-9);
    EXPECT_DOUBLE_EQ(p->position.y, CHAO_Y);
    EXPECT_TRUE(sprite(p)->flip_h);
    // About 30 px lie between the start and the turn, some 64 steps at 28 px/s; 30 of them are
    // already taken.
    ASSERT_GT(ate([&] { return p->direcao == 1; }, 400), 0);
    const double na_parede = p->position.x;
    // The body stops half its 12 px width short of the wall: 64 + 6 = 70.
    EXPECT_NEAR(na_parede, 64 + 6, 0.5) << "the wall's face is at x = 64";
    passo();
    EXPECT_FALSE(sprite(p)->flip_h);
    EXPECT_DOUBLE_EQ(p->velocity.x, 28.0);
    passos(20);
    EXPECT_EQ(p->direcao, 1) << "it walks away from the wall, not back into it";
    // 21 steps: the single one above plus these 20, 9.8 px in all.
    EXPECT_NEAR(p->position.x, na_parede + 21 * 28.0 * PASSO, 1e-9);
}

TEST_F(PomboTeste, SwellsWhileSheIsNearAndCalmsWhenSheStepsBack) {
    chao();
    vezo_no_chao(240);
    Pombo* p = novo_pombo({200, CHAO_Y});
    passos(18);  // 0.3 s, 40 px from her
    EXPECT_NEAR(p->tempo_alerta(), 0.3, 1e-9);
    // The swelling grows evenly up to 1.15 by 1.1 at 0.5 s. At 0.3 s three fifths are done: 1 +
    // 0.15 * 0.6 = 1.09 and 1 + 0.1 * 0.6 = 1.06.
    EXPECT_NEAR(sprite(p)->scale.x, 1.09, 1e-9);
    EXPECT_NEAR(sprite(p)->scale.y, 1.06, 1e-9);
    EXPECT_DOUBLE_EQ(p->position.x, 200.0) << "it stops while alerted";
    EXPECT_FALSE(p->voando());

    vezo->position = {248, CHAO_Y};  // 48 px: not closer than 48
    passo();
    EXPECT_DOUBLE_EQ(p->tempo_alerta(), 0.0);
    EXPECT_EQ(sprite(p)->scale, (Vec2{1, 1}));
    EXPECT_DOUBLE_EQ(p->velocity.x, -28.0) << "and walks on";

    // The next alert starts from 0: 0.3 s + 0.3 s are not 0.5 s.
    vezo->position = {p->position.x + 40, CHAO_Y};
    // 18 steps here and 18 before make 36, past the 30 that start a flight, so a timer that only
    // paused would fail the next check.
    passos(18);
    EXPECT_FALSE(p->voando());
    passos(11);
    EXPECT_FALSE(p->voando()) << "29 steps";
    passo();
    EXPECT_TRUE(p->voando()) << "30 steps of unbroken alert: 0.5 s";
}

TEST_F(PomboTeste, FliesOffAwayFromHerHarmlessAndIsRemovedHighUp) {
    chao();
    vezo_no_chao(230);
    escutar();
    // The pigeon is deleted during this test; the handle turns false then, where a raw pointer
    // would dangle.
    motor::Handle<Pombo> p(novo_pombo({200, CHAO_Y}));
    ASSERT_GT(ate([&] { return p->voando(); }, 60), 0);
    EXPECT_EQ(p->direcao, -1) << "she is on its right";
    EXPECT_DOUBLE_EQ(p->velocity.y, Pombo::IMPULSO);
    EXPECT_TRUE(sprite(p.get())->flip_h);
    // The scale reached at take-off is kept for the flight, which the later comparison with escala
    // relies on.
    const Vec2 escala = sprite(p.get())->scale;
    EXPECT_NEAR(escala.x, 1.15, 1e-6);
    EXPECT_NEAR(escala.y, 1.1, 1e-6);

    const Vec2 antes = p->position;
    passos(10);
    // Flight is twice as fast as the walk: 10 steps at 56 px/s are 9.33 px to the left, while 260
    // px/s lifts it 43.33 px.
    EXPECT_NEAR(p->position.x, antes.x - 10 * 56.0 * PASSO, 1e-9);
    EXPECT_NEAR(p->position.y, antes.y + 10 * -260.0 * PASSO, 1e-9) << "no gravity in flight";
    EXPECT_EQ(sprite(p.get())->scale, escala);
    EXPECT_FALSE(p->dano()->is_monitoring());

    // She jumps right into it: nothing.
    vezo->position = p->position;
    passo();
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_TRUE(eventos.empty());

    const int ate_sumir = ate([&] { return !p; }, 300);
    ASSERT_GT(ate_sumir, 0);
    // The climb is timed from antes, and 11 steps had passed before the count began: 10 of flight
    // and the one where she touches it.
    EXPECT_NEAR(ate_sumir, (antes.y + 400) / 260.0 * 60 - 11, 3) << "gone once above y = -400";
}

TEST_F(PomboTeste, BelowHerItFliesRightAndClimbsPastALedge) {
    chao();
    blocos(12, 12, LINHA_CHAO - 2);  // a block over the pigeon; she stands on it
    por_vezo({200, CHAO_Y - 32});
    passos(2);
    ASSERT_TRUE(vezo->is_on_floor());
    motor::Handle<Pombo> p(novo_pombo({200, CHAO_Y}));
    // She is 32 px above it, inside the 48 px reach, so the alert starts at once and lasts the
    // full 30 steps.
    ASSERT_EQ(ate([&] { return p->voando(); }, 60), 30);
    EXPECT_EQ(p->direcao, 1) << "equal x: to the right";
    // Under the block it slides along, then goes on climbing.
    passos(30);
    ASSERT_TRUE(p);
    // It needs 14 px, 15 steps, to clear the block's edge at x = 208 with its half width of 6; the
    // other 15 steps are free for climbing.
    EXPECT_GT(p->position.x, 220);
    EXPECT_LT(p->position.y, CHAO_Y - 32);
    EXPECT_GT(ate([&] { return !p; }, 300), 0);
}

TEST_F(PomboTeste, HurtsHerBeforeItFlies) {
    chao();
    vezo_no_chao(300);
    escutar();
    Pombo* p = novo_pombo({200, CHAO_Y});
    passo();
    // 4 px to its right, so being thrown away from it means a positive x velocity.
    vezo->position = {p->position.x + 4, CHAO_Y};
    passo();
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2"}));
    EXPECT_GT(vezo->velocity.x, 0) << "thrown away from it";
}

// The scene holds no player here, so the alert logic must cope with finding none: 60 steps of
// plain walking, 28 px.
TEST_F(PomboTeste, WithoutAPlayerItIsNeverAlerted) {
    chao();
    Pombo* p = novo_pombo({300, CHAO_Y});
    passos(60);
    EXPECT_DOUBLE_EQ(p->tempo_alerta(), 0.0);
    EXPECT_NEAR(p->position.x, 300 - 60 * 28.0 * PASSO, 1e-9);
}

// --- The builder ------------------------------------------------------------------

class GradeDeInimigos : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
        FaseTeste::registrar("7-7", "inimigos");
        // Same grid as 7-7, but the level has no pigeon piece to build from.
        FaseTeste::registrar("7-8", "inimigos", [](FaseTeste& f) { f.pombo_cena = nullptr; });
    }
    // Looks only at the scene's direct children, in tree order; a piece nested deeper is not
    // found.
    template <typename T>
    std::vector<T*> pecas() {
        std::vector<T*> v;
        for (const auto& c : arvore->current_scene()->children())
            if (auto* t = dynamic_cast<T*>(c.get())) v.push_back(t);
        return v;
    }
};

TEST_F(GradeDeInimigos, EachGlyphBuildsItsWalkerAtTheCellCentre) {
    ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase("7-7")));
    struct Esperado {
        std::vector<Andarilho*> achados;
        Vec2 onde;
    };
    // Turns each list into base pointers, so that four different types fit one table.
    auto lista = [](auto v) { return std::vector<Andarilho*>(v.begin(), v.end()); };
    const Esperado esperados[] = {
        {lista(pecas<Capanga>()), ConstrutorFase::centro_da_celula(8, 6)},
        {lista(pecas<Queijeiro>()), ConstrutorFase::centro_da_celula(13, 6)},
        {lista(pecas<Sacole>()), ConstrutorFase::centro_da_celula(18, 6)},
        {lista(pecas<Pombo>()), ConstrutorFase::centro_da_celula(23, 6)},
    };
    for (const auto& e : esperados) {
        ASSERT_EQ(e.achados.size(), 1u);
        // Compared before the first step, since gravity moves them from then on.
        EXPECT_EQ(e.achados[0]->position, e.onde);
    }
    // They come down onto the ground row (its top at y = 112).
    arvore->steps(20);
    for (const auto& e : esperados) EXPECT_DOUBLE_EQ(e.achados[0]->position.y, 112.0) << e.achados[0]->name();
}

TEST_F(GradeDeInimigos, NoPigeonPieceNoPigeon) {
    ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase("7-8")));
    EXPECT_TRUE(pecas<Pombo>().empty());
    // The missing piece costs only its own glyph; the rest of the grid is still built.
    EXPECT_EQ(pecas<Capanga>().size(), 1u);
    EXPECT_EQ(pecas<Queijeiro>().size(), 1u);
    EXPECT_EQ(pecas<Sacole>().size(), 1u);
}

}  // namespace
