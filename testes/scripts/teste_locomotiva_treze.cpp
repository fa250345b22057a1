// The 7-2 boss in its arena: the engine, its three pipes in rotation and its
// three swaying wagons, and the whole fight played with the real controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "motor/core/scenes.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/locomotiva_treze.hpp"
#include "scripts/itens/vagao.hpp"
#include "testes/scripts/arena_chefe.hpp"

using motor::Vec2;

namespace {

std::string textura(motor::Node* n) {
    auto* s = dynamic_cast<motor::Sprite*>(n);
    return s && s->texture ? s->texture->path() : "";
}

class LocomotivaNaArena : public ArenaDeChefe<LocomotivaTreze> {
protected:
    LocomotivaNaArena() : ArenaDeChefe("7-2") {}

    Vagao* vagao(int i) { return chefe->vagoes[i].get(); }
    int aceso() const {
        for (int i = 0; i < 3; ++i)
            if (chefe->canos[i]->ativo) return i;
        return -1;
    }
    // Column i stays dark for at least `margem` more seconds.
    bool coluna_livre(int i, double margem) const {
        if (chefe->indice == i) return false;
        const bool proximo = (chefe->indice + 1) % 3 == i;
        return !proximo || chefe->tempo_fase + margem < 2.5;
    }

    // The fight as a player plays it: past the fountain, onto the left wagon
    // behind its column, then the middle one on its left half, then across
    // the middle column while it is dark to the right one. Each wagon is
    // coupled where she stands clear of every column.
    void vencer() {
        ASSERT_TRUE(andar_ate(510.0));
        ASSERT_TRUE(ate([&] { return coluna_livre(0, 1.5); }));
        ASSERT_TRUE(subir_no_vagao(chefe->vagoes, vagao(0), 30.0));
        ASSERT_TRUE(engatar(vagao(0)));
        ASSERT_TRUE(subir_no_vagao(chefe->vagoes, vagao(1), -40.0));
        ASSERT_TRUE(engatar(vagao(1)));
        ASSERT_TRUE(ate([&] { return coluna_livre(1, 1.8); }));
        ASSERT_TRUE(subir_no_vagao(chefe->vagoes, vagao(2), -30.0));
        ASSERT_TRUE(engatar(vagao(2)));
    }
};

}  // namespace

TEST_F(LocomotivaNaArena, BuildsThreePipesTheEngineAndThreeWagonsWithTheLeftPipeOn) {
    EXPECT_EQ(chefe->global_position(), Vec2(728.0, 232.0));
    ASSERT_EQ(chefe->canos.size(), 3u);
    ASSERT_EQ(chefe->vagoes.size(), 3u);
    EXPECT_TRUE(chefe->valvulas.empty());
    const double canos_x[] = {568.0, 728.0, 888.0};
    const double vagoes_x[] = {600.0, 728.0, 856.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Cano* c = chefe->canos[i].get();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->global_position(), Vec2(canos_x[i], 136.0));
        EXPECT_EQ(c->ativo, i == 0);
        EXPECT_EQ(c->jato()->emitting, i == 0);
        EXPECT_EQ(textura(c->find_child("Visual")), "arte/chefe/cano.png");
        // The damage column reaches from the mouth 176 px down, through the floor.
        auto* dano = dynamic_cast<motor::Area*>(c->find_child("Dano"));
        ASSERT_NE(dano, nullptr);
        auto* forma = dynamic_cast<motor::CollisionShape*>(dano->children().front().get());
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->position, Vec2(0.0, 88.0));
        Vagao* v = vagao(i);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->global_position(), Vec2(vagoes_x[i], 224.0));
        EXPECT_EQ(v->amplitude, 24.0);
        EXPECT_EQ(v->periodo, 3.4);
        EXPECT_FALSE(v->engatado);
    }
    auto* corpo = dynamic_cast<motor::Sprite*>(chefe->find_child("Corpo"));
    ASSERT_NE(corpo, nullptr);
    EXPECT_EQ(corpo->global_position(), Vec2(1208.0, 240.0));
    EXPECT_EQ(corpo->z_index, -1);
    EXPECT_EQ(textura(corpo), "arte/chefe/locomotiva_corpo.png");
    // Bottom-centred, and a picture only: she walks through the engine.
    const auto r = corpo->get_rect();
    EXPECT_EQ(r.position.x + r.size.x / 2.0, 0.0);
    EXPECT_EQ(r.position.y + r.size.y, 0.0);
    EXPECT_TRUE(corpo->children().empty());
    EXPECT_FALSE(chefe->vencido);
}

TEST_F(LocomotivaNaArena, TheLitPipeMovesLeftMiddleRightEveryTwoAndAHalfSeconds) {
    const std::pair<int, int> casos[] = {{140, 0}, {160, 1}, {290, 1}, {310, 2},
                                         {440, 2}, {460, 0}, {590, 0}, {610, 1}};
    int feitos = 0;
    for (const auto& [passo_n, esperado] : casos) {
        passos(passo_n - feitos);
        feitos = passo_n;
        SCOPED_TRACE(passo_n);
        int n = 0;
        for (const auto& c : chefe->canos) n += c->ativo ? 1 : 0;
        EXPECT_EQ(n, 1);
        EXPECT_EQ(aceso(), esperado);
    }
    EXPECT_EQ(golpes, 0) << "she stood at her start, away from every column";
}

TEST_F(LocomotivaNaArena, TheWagonsSwayInStepUntilOneIsCoupledWhichStopsForGood) {
    // A quarter period (0.85 s): all three 24 px right of their places, 128 px apart.
    passos(51);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(vagao(i)->position.x - vagao(i)->base().x, 24.0, 0.5) << i;
    EXPECT_NEAR(vagao(1)->position.x - vagao(0)->position.x, 128.0, 1e-9);
    EXPECT_NEAR(vagao(2)->position.x - vagao(1)->position.x, 128.0, 1e-9);
    // She climbs onto the middle one from the floor between the wagons and couples it.
    ASSERT_TRUE(andar_ate(510.0));
    ASSERT_TRUE(ate([&] { return coluna_livre(0, 1.5); }));
    ASSERT_TRUE(subir_no_vagao(chefe->vagoes, vagao(1), -40.0));
    ASSERT_TRUE(engatar(vagao(1)));
    EXPECT_FALSE(vagao(0)->engatado) << "she crossed the left wagon without a press";
    const double parado = vagao(1)->position.x;
    // The others sway on; the left one comes closer than 32 px.
    double menor = 1e9;
    for (int i = 0; i < 204; ++i) {
        passo();
        EXPECT_EQ(vagao(1)->position.x, parado);
        menor = std::min(menor, vagao(1)->position.x - vagao(0)->position.x);
    }
    EXPECT_LT(menor, 128.0 - 1.0);
    EXPECT_GE(menor, 128.0 - 48.0 - 1e-9);
    // Pressing "vapor" again changes nothing; it stays coupled.
    apertar("vapor");
    passos(30);
    EXPECT_TRUE(vagao(1)->engatado);
    EXPECT_EQ(vagao(1)->position.x, parado);
    EXPECT_EQ(chefe->engatados(), 1);
    EXPECT_FALSE(chefe->vencido);
    EXPECT_EQ(golpes, 0);
}

TEST_F(LocomotivaNaArena, ThreeCoupledWagonsWinTheFightAndLevelEightOneFollows) {
    vencer();
    ASSERT_EQ(vitorias, 1);
    // Kept as the arena's route (see arena_chefe.hpp).
    gravar_percurso(
        "7_2_saida.txt",
        "A Locomotiva 13 vencida: os tres vagoes engatados longe das colunas de vapor.");
    EXPECT_TRUE(chefe->vencido);
    EXPECT_EQ(golpes, 0) << "every wagon coupled clear of the columns";
    EXPECT_EQ(vezo->estado, Vezo::Estado::VITORIA);
    // Marked and saved by the time "Chefe vencido!" shows.
    EXPECT_TRUE(concluida("7-2"));
    EXPECT_NE(save_na_vitoria.find("\"7-2\""), std::string::npos);
    EXPECT_EQ(mensagens_na_vitoria, 1u);
    ASSERT_NE(mensagem(), nullptr);
    EXPECT_EQ(mensagem()->text, "Chefe vencido!");
    // The pipes are gone; the coupled wagons and the engine stay, solid and still.
    passo();
    EXPECT_TRUE(chefe->canos.empty());
    int canos = 0;
    chefe->visit([&](motor::Node* n) { canos += dynamic_cast<Cano*>(n) ? 1 : 0; });
    EXPECT_EQ(canos, 0);
    ASSERT_EQ(chefe->vagoes.size(), 3u);
    std::vector<double> onde;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(vagao(i), nullptr);
        EXPECT_TRUE(vagao(i)->engatado);
        EXPECT_EQ(textura(vagao(i)->find_child("Visual")), "arte/objetos/vagao_engatado.png");
        onde.push_back(vagao(i)->position.x);
    }
    ASSERT_NE(chefe->find_child("Corpo"), nullptr);
    EXPECT_FALSE(chefe->find_child("Corpo")->is_queued_for_deletion());
    EXPECT_EQ(fase->_proxima_cena(), "cenas/fases/fase_8_1");
    passos(170);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vagao(i)->position.x, onde[i]);
    EXPECT_TRUE(vezo->is_on_floor()) << "she stands on the coupled wagon";
    EXPECT_EQ(vitorias, 1) << "derrotado only once";
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_7_2") << "3.0 s have not passed yet";
    passos(20);
    // Level 8-1 follows 3.0 s after the victory (once its scene is in the game).
    if (motor::Scenes::has("cenas/fases/fase_8_1")) {
        EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_8_1");
    }
}

TEST_F(LocomotivaNaArena, ThreeHitsFromTheLitPipesKillHerAndTheFightStartsAgain) {
    // Held on the middle wagon right under the middle pipe, she is hit each
    // time it comes on.
    auto sob_o_cano = [&] {
        vezo->set_global_position({vagao(1)->global_position().x, TOPO_VAGAO});
        vezo->velocity = {0, 0};
    };
    for (int golpe = 1; golpe <= 3; ++golpe) {
        ASSERT_TRUE(ate(
            [&] {
                sob_o_cano();
                return golpes >= golpe;
            },
            500))
            << golpe;
        EXPECT_EQ(aceso(), 1);
    }
    EXPECT_EQ(Jogo::instancia()->vidas, 0);
    EXPECT_EQ(vitorias, 0);
    // The arena reloads 0.8 s later: loose wagons, the left pipe steaming.
    const uint64_t antes = fase->id();
    passos(50);
    ASSERT_NE(arvore->current_scene()->id(), antes);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_7_2");
    pegar_cena();
    ASSERT_NE(chefe, nullptr);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
    EXPECT_EQ(chefe->engatados(), 0);
    EXPECT_EQ(aceso(), 0);
    EXPECT_FALSE(concluida("7-2"));
}
