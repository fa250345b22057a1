// Level 5-1 played at its puzzles: the petal wind at the fountain, the
// trampoline under the crystal ledge, the three valves that make the valve
// fountain gush and show the hidden bridge, and the double gate that no lever
// opens (the level gives no Pipoca), passed with a steam burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/placa_dupla.hpp"
#include "scripts/itens/ponte_oculta.hpp"
#include "scripts/itens/portao.hpp"
#include "scripts/itens/valvula.hpp"
#include "testes/cenas/fase_do_jogo.hpp"

using CF = ConstrutorFase;

namespace {

class Fase51 : public FaseDoJogo {
protected:
    void SetUp() override {
        FaseDoJogo::SetUp();
        abrir("5-1");
    }
    // A creature taken out of the level, so that a test watches one piece.
    template <typename T>
    void tirar(int coluna) {
        T* t = perto_da_coluna<T>(coluna);
        ASSERT_NE(t, nullptr);
        ASSERT_NEAR(t->global_position().x, coluna * 16.0 + 8.0, 16.0);
        t->queue_free();
    }
    static bool mostra(motor::Node* peca, const char* imagem) {
        auto* s = dynamic_cast<motor::Sprite*>(peca->find_child("Visual"));
        return s && s->texture && s->texture.get() == motor::TextureCache::load(imagem).get();
    }
};

}  // namespace

TEST_F(Fase51, ThePetalWindHoldsTheWalkerBackAndBlowsTheIdleOneToTheFountain) {
    tirar<Queijeiro>(83);
    arvore->step();
    // Walking right inside the wind: 114 - 90 = 24 px/s.
    vezo->set_global_position({1180.0, 224.0});
    segurar("mover_direita");
    arvore->steps(30);
    const double x0 = vezo->global_position().x;
    arvore->steps(60);
    const double avanco = vezo->global_position().x - x0;
    soltar("mover_direita");
    EXPECT_NEAR(avanco, 24.0, 2.0);
    // Standing still she drifts left until she is out of it, at the fountain.
    arvore->steps(150);
    const double parada = vezo->global_position().x;
    EXPECT_LE(parada, 1160.0 - 6.0 + 1.5);
    EXPECT_GE(parada, 1140.0);
    arvore->steps(60);
    EXPECT_EQ(vezo->global_position().x, parada) << "out of the wind she stays";
    EXPECT_DOUBLE_EQ(vezo->tanque, Vezo::TANQUE_MAX) << "the fountain filled her on the way";
}

TEST_F(Fase51, TheTrampolineUnderTheLedgeNeverThrowsHerOntoIt) {
    tirar<Vagonete>(666);
    arvore->step();
    por_na_celula(687, 13);
    arvore->steps(5);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return vezo->velocity.y < -400.0; }, 120), 0) << "she walks into the trampoline";
    soltar("mover_direita");
    // Bouncing for four seconds: her head meets the underside (y 128), her
    // feet never rise to the top (y 96).
    int arremessos = 1;
    double mais_alto = vezo->global_position().y;
    double vy = vezo->velocity.y;
    for (int i = 0; i < 240; ++i) {
        arvore->step();
        if (vezo->velocity.y < -400.0 && vy >= -400.0) ++arremessos;
        vy = vezo->velocity.y;
        mais_alto = std::min(mais_alto, vezo->global_position().y);
    }
    EXPECT_GE(arremessos, 3);
    EXPECT_GE(mais_alto, 128.0 + Vezo::ALTURA_EM_PE - 1.0);
    EXPECT_FALSE(tem_cristal("5-1", 0));
}

TEST_F(Fase51, AJumpAndASteamBurstFromBesideTheLedgeLandOnItAndTakeItsCrystal) {
    tirar<Vagonete>(666);
    arvore->step();
    // Beside the ledge: her body's right side (x 10990) short of its left face (x 11008).
    por_na_celula(686, 13);
    vezo->encher(Vezo::Agua::SULFUROSA);
    arvore->steps(5);
    segurar("pular");
    arvore->steps(18);
    apertar("vapor");
    // Once her feet are above the ledge's top she steps over onto it.
    ASSERT_GE(passos_ate([&] { return vezo->global_position().y < 96.0; }, 60), 0);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return vezo->is_on_floor(); }, 120), 0);
    soltar("pular");
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 96.0) << "she stands on the ledge's top";
    ASSERT_GE(passos_ate([&] { return tem_cristal("5-1", 0); }, 120), 0);
    soltar("mover_direita");
    EXPECT_DOUBLE_EQ(vezo->tanque, Vezo::TANQUE_MAX - 2.0);
}

TEST_F(Fase51, WalkingOverTheValvesOpensTheFountainAndTheBridgeCarriesHerAcross) {
    auto valvulas = pecas<Valvula>();
    ASSERT_EQ(valvulas.size(), 3u);
    auto fontes = pecas<Fonte>();
    ASSERT_EQ(fontes.size(), 2u);
    Fonte* perto_do_inicio = fontes[0];
    Fonte* de_valvulas = fontes[1];
    ASSERT_EQ(de_valvulas->global_position(), CF::centro_da_celula(1491, 13));
    EXPECT_FALSE(de_valvulas->jorrando());
    PonteOculta* ponte = pecas<PonteOculta>().at(0);
    EXPECT_FALSE(ponte->revelada());

    por_na_celula(1470, 13);
    arvore->steps(5);
    segurar("mover_direita");
    std::vector<int> giradas;
    for (int i = 0; i < 600 && coluna() < 1503.0; ++i) {
        arvore->step();
        int n = 0;
        for (auto* v : valvulas) n += v->girada();
        if (giradas.empty() || giradas.back() != n) giradas.push_back(n);
    }
    ASSERT_GE(coluna(), 1503.0);
    EXPECT_EQ(giradas, (std::vector<int>{0, 1, 2, 3})) << "one after the other";
    EXPECT_TRUE(de_valvulas->jorrando());
    EXPECT_EQ(de_valvulas->abertas, 3);
    EXPECT_EQ(perto_do_inicio->abertas, 0) << "the fountain that needs no valve is never chosen";
    EXPECT_TRUE(ponte->revelada()) << "solid before she reaches its pit";
    EXPECT_DOUBLE_EQ(vezo->tanque, Vezo::TANQUE_MAX) << "she walked through the gushing fountain";

    // A hop onto the bridge, across the pit, and down onto the ground beyond it.
    segurar("pular");
    arvore->steps(12);
    soltar("pular");
    double mais_baixo = 0;
    ASSERT_GE(passos_ate(
                  [&] {
                      mais_baixo = std::max(mais_baixo, vezo->global_position().y);
                      return coluna() >= 1518.0;
                  },
                  600),
              0);
    soltar("mover_direita");
    EXPECT_LE(mais_baixo, 224.0) << "she never sank into the pit";
    EXPECT_FALSE(vezo->morta());
    arvore->steps(20);
    EXPECT_TRUE(vezo->is_on_floor());
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 224.0);
}

// No lever is pulled in 5-1, so the gate stays shut. The plate follows the
// player: it is pressed while she stands on it and released when she leaves,
// so a lever's request waits for her to stand on it again.
TEST_F(Fase51, ThePlateIsPressedOnlyWhileSheStandsOnItAndTheGateStaysShut) {
    Portao* portao = pecas<Portao>().at(0);
    PlacaDupla* placa = pecas<PlacaDupla>().at(0);
    Alavanca* alavanca = pecas<Alavanca>().at(0);
    ASSERT_TRUE(portao->exige_placa);
    ASSERT_EQ(portao->global_position(), CF::base_da_celula(1894, 13));

    por_na_celula(1887, 13);
    arvore->steps(5);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return placa->pisada(); }, 120), 0);
    arvore->step();
    EXPECT_TRUE(portao->placa_ativa);
    EXPECT_TRUE(mostra(placa, PlacaDupla::ATIVA));
    // She walks on to the gate's face and stays there: nothing opens it.
    ASSERT_GE(passos_ate([&] { return !placa->pisada(); }, 120), 0);
    arvore->steps(60);
    soltar("mover_direita");
    EXPECT_FALSE(portao->placa_ativa);
    EXPECT_TRUE(mostra(placa, PlacaDupla::INATIVA));
    EXPECT_FALSE(portao->aberto());
    EXPECT_FALSE(alavanca->puxada);
    EXPECT_LT(vezo->global_position().x, 1894 * 16.0);

    // Were the lever pulled now, the gate would wait for the plate.
    alavanca->puxar();
    arvore->step();
    EXPECT_TRUE(portao->pendente());
    EXPECT_FALSE(portao->aberto());
    segurar("mover_esquerda");
    ASSERT_GE(passos_ate([&] { return placa->pisada(); }, 120), 0);
    soltar("mover_esquerda");
    arvore->step();
    EXPECT_TRUE(portao->aberto());
}

TEST_F(Fase51, APlainJumpFallsShortOfTheGateAndASteamBurstClearsIt) {
    Portao* portao = pecas<Portao>().at(0);
    const double face = 1894 * 16.0;
    por_na_celula(1892, 13);
    vezo->encher(Vezo::Agua::SULFUROSA);
    arvore->steps(5);
    segurar("mover_direita");
    segurar("pular");
    double mais_alto = vezo->global_position().y;
    for (int i = 0; i < 60; ++i) {
        arvore->step();
        mais_alto = std::min(mais_alto, vezo->global_position().y);
    }
    soltar("pular");
    arvore->steps(10);
    EXPECT_LT(vezo->global_position().x, face) << "the jump does not clear the gate";
    EXPECT_GT(mais_alto, 224.0 - 64.0);

    ASSERT_TRUE(vezo->is_on_floor());
    apertar("vapor");
    ASSERT_GE(passos_ate([&] { return vezo->global_position().x > face + 22.0 && vezo->is_on_floor(); }, 120), 0);
    soltar("mover_direita");
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 224.0);
    EXPECT_FALSE(portao->aberto());
    EXPECT_DOUBLE_EQ(vezo->tanque, Vezo::TANQUE_MAX - 2.0);
}
