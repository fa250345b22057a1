// The glyph `I` in a level: Antonia on her cell, patrolling, ridden by the
// player who walks into her, and gone from under her at a reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/companheiros/antonia.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/rocha_quebravel.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;

namespace {

constexpr const char* FASE_TESTE = "9-6";

// Opens a test level in the prepared game and gathers the nodes the tests need. The pointers
// belong to the current scene and hold only until the next `abrir`.
class AntoniaNaFase : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
        FaseTeste::registrar(FASE_TESTE, "antonia");
        abrir();
    }
    // Serves the first opening and the reload alike, then looks everything up again, since the
    // nodes of the replaced scene are gone. Its ASSERTs leave only this function.
    void abrir() {
        if (arvore->current_scene())
            arvore->reload_current_scene();
        else
            ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(FASE_TESTE)));
        arvore->step();
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
        vezo = fase->vezo.get();
        ASSERT_NE(vezo, nullptr);
        // Without the clearing, a second call would keep Antonias of the former scene in the list.
        montarias.clear();
        rocha = nullptr;
        fase->visit([&](motor::Node* n) {
            if (auto* a = dynamic_cast<Antonia*>(n)) montarias.push_back(a);
            if (auto* r = dynamic_cast<RochaQuebravel*>(n)) rocha = r;
        });
    }

    ConstrutorFase* fase = nullptr;
    Vezo* vezo = nullptr;
    std::vector<Antonia*> montarias;
    RochaQuebravel* rocha = nullptr;
};

TEST_F(AntoniaNaFase, SheStandsOnHerCellWalksAndCarriesThePlayerWhoWalksIntoHer) {
    ASSERT_EQ(montarias.size(), 1u);
    Antonia* a = montarias[0];
    EXPECT_EQ(a->parent(), fase);
    arvore->steps(20);
    EXPECT_DOUBLE_EQ(a->position.y, CF::base_da_celula(12, 13).y) << "settled 8 px below her cell's centre";
    EXPECT_GT(a->position.x, CF::centro_da_celula(12, 13).x);
    EXPECT_EQ(a->cavaleiro(), nullptr);

    arvore->input().action_press("mover_direita");
    // Antonia walks to the right as well, so the player has to catch up with her; the limit is 5
    // s.
    int passos = 0;
    while (!vezo->montando_antonia && passos++ < 300) arvore->step();
    ASSERT_TRUE(vezo->montando_antonia);
    EXPECT_EQ(a->cavaleiro(), vezo);
    arvore->input().action_press("correr");
    arvore->steps(30);
    // 1.4 times the running speed of 170 px/s.
    EXPECT_NEAR(vezo->velocity.x, Vezo::RUN_SPEED * 1.4, 1e-6) << "238 px/s on the mount";
    // No key may stay held into the rebuilt level, where the player would start walking at once.
    arvore->input().release_all();

    // The level built again: she is back on her cell and nobody rides.
    abrir();
    ASSERT_EQ(montarias.size(), 1u);
    EXPECT_EQ(montarias[0]->cavaleiro(), nullptr);
    EXPECT_FALSE(vezo->montando_antonia);
    // `abrir` runs one step, in which she walks about 0.5 px, hence the tolerance.
    EXPECT_NEAR(montarias[0]->position.x, CF::centro_da_celula(12, 13).x, 1.0);
}

TEST_F(AntoniaNaFase, OnlyARiderBreaksTheRockAndAntoniaTurnsAtIt) {
    ASSERT_NE(rocha, nullptr);
    // Breaking can free the rock; the handle then tests false, where the raw pointer would dangle.
    motor::Handle<RochaQuebravel> pedra(rocha);
    Antonia* a = montarias[0];
    // On foot the player only stops at it (Antonia is still far off): the
    // rock sees her, and holds.
    auto* gatilho = dynamic_cast<motor::Area*>(rocha->find_child("Gatilho"));
    ASSERT_NE(gatilho, nullptr);
    int vista = 0;
    // Counts the player's entries. Without this an unbroken rock would prove nothing, as she might
    // never have reached it.
    gatilho->body_entered.connect(nullptr, [&](motor::Node* corpo) { vista += corpo == vezo ? 1 : 0; });
    // Two cells short of the rock, whose left face is at x 416; 40 steps are ample to walk there.
    vezo->position = CF::base_da_celula(24, 13);
    arvore->input().action_press("mover_direita");
    arvore->steps(40);
    ASSERT_TRUE(pedra);
    EXPECT_GT(vista, 0) << "she reached the rock's trigger";
    EXPECT_FALSE(vezo->montando_antonia);
    EXPECT_FALSE(pedra->quebrando());
    arvore->input().release_all();
    // Out of the way, so that Antonia reaches the rock without a rider.
    vezo->position = CF::base_da_celula(2, 13);

    // Antonia's patrol turns at the rock's left face.
    int passos = 0;
    while (a->direcao == 1 && passos++ < 900) arvore->step();
    EXPECT_EQ(a->direcao, -1);
    // The face at 416 less the body's radius of 10: x 406.
    EXPECT_NEAR(a->position.x, 26 * 16 - 10, 1.0);
    ASSERT_TRUE(pedra);
    EXPECT_FALSE(pedra->quebrando());

    // Riding, she breaks it.
    vezo->position = a->position;
    arvore->steps(2);
    ASSERT_TRUE(vezo->montando_antonia);
    arvore->input().action_press("mover_direita");
    passos = 0;
    while (pedra && !pedra->quebrando() && passos++ < 240) arvore->step();
    // Either state counts as broken. An empty handle ends the test of the condition before it is
    // dereferenced.
    EXPECT_TRUE(!pedra || pedra->quebrando());
}

}  // namespace
