// Level 6-1 played at its crossings: the two cable cars over the pit near the
// start, the balloon stone that lifts the player to the tall column's top,
// Pipoca with no lever to pull, and the restart at the checkpoint.
#include <gtest/gtest.h>

#include <cmath>

#include "scripts/companheiros/pipoca.hpp"
#include "scripts/itens/pedra_balao.hpp"
#include "scripts/itens/plataforma_flutuante.hpp"
#include "testes/cenas/fase_do_jogo.hpp"

using CF = ConstrutorFase;

namespace {

class Fase61 : public FaseDoJogo {
protected:
    void SetUp() override {
        FaseDoJogo::SetUp();
        abrir("6-1");
    }
    std::vector<PlataformaFlutuante*> telefericos() {
        std::vector<PlataformaFlutuante*> v;
        for (auto* p : pecas<PlataformaFlutuante>())
            if (p->horizontal) v.push_back(p);
        return v;
    }
    Pipoca* pipoca() { return dynamic_cast<Pipoca*>(vezo->find_child(Pipoca::NOME)); }
};

}  // namespace

TEST_F(Fase61, TheCableCarsReachEachBankAtTheirTurningPointsAndKeepTheirGap) {
    auto carros = telefericos();
    ASSERT_EQ(carros.size(), 2u);
    PlataformaFlutuante* esquerdo = carros[0];
    PlataformaFlutuante* direito = carros[1];
    EXPECT_EQ(esquerdo->position, CF::centro_da_celula(91, 13));
    EXPECT_EQ(direito->position, CF::centro_da_celula(96, 13));
    const double margem_esquerda = 87 * 16.0, margem_direita = 101 * 16.0;
    double menor = 1e9, maior = -1e9;
    for (int passo = 1; passo <= 7 * 60; ++passo) {
        arvore->step();
        ASSERT_NEAR(direito->position.x - esquerdo->position.x, 80.0, 1e-9) << "a gap of 48 px at step " << passo;
        menor = std::min(menor, esquerdo->position.x);
        maior = std::max(maior, direito->position.x);
        if (passo == 1) {
            EXPECT_GT(esquerdo->position.x, CF::centro_da_celula(91, 13).x) << "they move right first";
        }
        if (passo == 60 || passo == 300) {   // 1 s and 5 s: the right car's right end 8 px over the right bank
            EXPECT_NEAR(direito->position.x + 16.0, margem_direita + 8.0, 1e-6);
        }
        if (passo == 180) {   // 3 s: the left car's left end 8 px over the left bank
            EXPECT_NEAR(esquerdo->position.x - 16.0, margem_esquerda - 8.0, 1e-6);
        }
    }
    EXPECT_NEAR(menor, 1400.0, 1e-6);
    EXPECT_NEAR(maior, 1608.0, 1e-6);
}

TEST_F(Fase61, TheBalloonStoneLiftsHerToTheTallColumnsTopAndSinksWhenSheLeaves) {
    PedraBalao* pedra = pecas<PedraBalao>().at(0);
    ASSERT_EQ(pedra->position, (motor::Vec2{18152.0, 216.0}));
    // Standing on the stone it rises 80 px at 28 px/s, its top 8 px above the column's.
    vezo->set_global_position({18152.0, 200.0});
    vezo->velocity = {};
    const int subida = passos_ate([&] { return pedra->position.y <= 216.0 - 80.0; }, 300);
    ASSERT_GE(subida, 0);
    EXPECT_NEAR(subida / 60.0, 80.0 / 28.0, 0.1);
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 120.0);
    // A walking jump from its right edge lands on the column's top, 56 px away.
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return vezo->global_position().x >= 18180.0; }, 60), 0);
    segurar("pular");
    int saiu = -1, passos = 0;
    for (; passos < 120 && !(passos > 20 && vezo->is_on_floor()); ++passos) {
        arvore->step();
        if (passos == 20) soltar("pular");
        if (saiu < 0 && !pedra->montada()) saiu = passos;
    }
    soltar("mover_direita");
    ASSERT_GE(saiu, 0);
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 128.0) << "on the tall column";
    EXPECT_GE(vezo->global_position().x, 1140 * 16.0);
    // Left alone, the stone sinks back in 2.0 s from the moment she jumped off it.
    const int descida = passos_ate([&] { return pedra->position.y >= 216.0; }, 300);
    ASSERT_GE(descida, 0);
    EXPECT_NEAR((passos - saiu + descida) / 60.0, 2.0, 0.1);
    // From the column's right edge she drops 96 px to the ground after it.
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return coluna() >= 1147.0 && vezo->is_on_floor(); }, 180), 0);
    soltar("mover_direita");
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 224.0);
}

TEST_F(Fase61, WithoutTheStoneAndWithoutWaterTheTallColumnIsNotClimbed) {
    por_na_celula(1148, 13);
    arvore->steps(5);
    segurar("mover_esquerda");
    segurar("pular");
    arvore->steps(60);
    soltar("pular");
    arvore->steps(30);
    soltar("mover_esquerda");
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 224.0);
    EXPECT_GE(vezo->global_position().x, 1146 * 16.0 + 6.0 - 0.5) << "against the column's right face";
}

TEST_F(Fase61, PipocaJoinsHerAfterTheStartAndTheActionFindsNoLever) {
    EXPECT_EQ(pipoca(), nullptr);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return pipoca() != nullptr; }, 240), 0);
    soltar("mover_direita");
    EXPECT_NEAR(coluna(), 20.0, 1.0);
    arvore->steps(10);
    apertar("pipoca");
    for (int i = 0; i < 60; ++i) {
        arvore->step();
        ASSERT_EQ(pipoca()->estado, Pipoca::Estado::OMBRO);
        ASSERT_EQ(pipoca()->alvo(), nullptr);
    }
}

TEST_F(Fase61, AfterADeathSheRestartsAtTheCheckpointWithAnEmptyTankAndNoCompanion) {
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return pipoca() != nullptr; }, 240), 0);
    soltar("mover_direita");
    vezo->encher(Vezo::Agua::SULFUROSA);
    por_na_celula(613, 13);
    arvore->steps(3);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return Jogo::instancia()->tem_checkpoint; }, 120), 0);
    soltar("mover_direita");
    EXPECT_EQ(Jogo::instancia()->checkpoint_pos, (motor::Vec2{9864.0, 216.0}));
    vezo->cair_no_vazio();
    const ConstrutorFase* antes = fase;
    ASSERT_GE(passos_ate([&] { return arvore->current_scene() != antes; }, 120), 0);
    seguir_recarga();
    ASSERT_NE(vezo, nullptr);
    EXPECT_EQ(vezo->global_position(), (motor::Vec2{9864.0, 216.0}));
    EXPECT_EQ(vezo->tanque, 0.0);
    EXPECT_EQ(vezo->agua, Vezo::Agua::NENHUMA);
    EXPECT_EQ(pipoca(), nullptr);
    arvore->steps(30);
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 224.0) << "she drops onto the ground";
}
