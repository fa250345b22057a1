// The crossings that only the long levels 3-1, 4-1 and 7-1 ask for, played in
// the real levels with the real controls from a spot near each: the
// trampoline block's throw onto the high ledge, the crystal ledge reached with
// a jump and a steam burst, the water current, the walkers that leave into
// their pits, Antonia's patrol and the swaying wagon of the wide pit.
#include <gtest/gtest.h>

#include "motor/core/scene_tree.hpp"
#include "scripts/companheiros/antonia.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/vagao.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

class TravessiasLongas : public JogoPreparado<> {
protected:
    ConstrutorFase* abrir(const std::string& id) {
        if (!arvore->change_scene_now(CF::caminho_da_fase(id))) return nullptr;
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        return fase;
    }
    // Puts the player on the bottom of cell (x, y) and lets her settle.
    Vezo* em(int x, int y) {
        fase->vezo->set_global_position(CF::base_da_celula(x, y));
        fase->vezo->velocity = {};
        arvore->steps(2);
        return fase->vezo.get();
    }
    bool cristal(const std::string& id, int i) {
        auto it = Jogo::instancia()->cristais.find(id);
        return it != Jogo::instancia()->cristais.end() && it->second[i];
    }
    motor::Input& entrada() { return arvore->input(); }
    ConstrutorFase* fase = nullptr;
};

}  // namespace

// 3-1: walking right across the 6-column block through its trampoline throws
// her past the high ledge's left side onto its top, 160 px above the ground,
// where crystal 0 stands.
TEST_F(TravessiasLongas, TheTrampolineBlockThrowsHerOntoTheHighLedge) {
    ASSERT_TRUE(abrir("3-1"));
    Vezo* v = em(1189, 10);
    ASSERT_EQ(v->global_position().y, 176);   // on the block's top
    entrada().action_press("mover_direita");
    double mais_alto = v->global_position().y;
    for (int i = 0; i < 120 && !cristal("3-1", 0); ++i) {
        arvore->steps(1);
        mais_alto = std::min(mais_alto, v->global_position().y);
    }
    EXPECT_TRUE(cristal("3-1", 0)) << "highest feet at y " << mais_alto << ", x " << v->global_position().x;
    entrada().action_release("mover_direita");
    arvore->steps(30);
    EXPECT_TRUE(v->is_on_floor());
    EXPECT_EQ(v->global_position().y, 64);    // the ledge's top, rows 4-6
}

// 3-1: the trampoline under the crystal ledge throws her against its
// underside; with water a jump and a steam burst from beside the ledge land
// her on its top and give her crystal 1.
TEST_F(TravessiasLongas, TheCrystalLedgeWantsAJumpAndASteamBurst) {
    ASSERT_TRUE(abrir("3-1"));
    Vezo* v = em(725, 13);
    // thrown, stopped by the underside, thrown again: her head never passes the
    // underside at y 128, so her feet stay at 162 or lower
    double mais_alto = 1e9;
    int lancamentos = 0;
    double vy_antes = 0.0;
    for (int i = 0; i < 120; ++i) {
        arvore->steps(1);
        mais_alto = std::min(mais_alto, v->global_position().y);
        if (v->velocity.y < -400 && vy_antes >= -400) ++lancamentos;
        vy_antes = v->velocity.y;
    }
    EXPECT_GE(mais_alto, 162 - 0.5);
    EXPECT_LT(mais_alto, 200);
    EXPECT_GE(lancamentos, 2);
    EXPECT_FALSE(cristal("3-1", 1));

    ASSERT_TRUE(abrir("3-1"));
    v = em(721, 13);
    v->encher(Vezo::Agua::SULFUROSA);
    entrada().action_press("pular");
    arvore->steps(15);   // 0.25 s into the jump
    entrada().action_press("vapor");
    entrada().action_press("mover_direita");
    arvore->steps(1);
    entrada().action_release("vapor");
    for (int i = 0; i < 90 && !cristal("3-1", 1); ++i) arvore->steps(1);
    EXPECT_TRUE(cristal("3-1", 1)) << "feet at " << v->global_position().x << ", " << v->global_position().y;
}

// 7-1: the wagon is the wide pit's only support; standing on it, "vapor"
// couples it where it stands, with an empty tank too.
TEST_F(TravessiasLongas, TheWagonCouplesUnderASteamPressWithAnEmptyTank) {
    ASSERT_TRUE(abrir("7-1"));
    auto* vagao = primeiro<Vagao>();
    ASSERT_NE(vagao, nullptr);
    EXPECT_EQ(vagao->global_position(), motor::Vec2(20632, 216));
    Vezo* v = em(1289, 12);
    arvore->steps(10);
    ASSERT_TRUE(v->is_on_floor());
    EXPECT_EQ(v->global_position().y, 208);   // the wagon's top
    EXPECT_EQ(v->tanque, 0.0);
    entrada().action_press("vapor");
    arvore->steps(1);
    entrada().action_release("vapor");
    arvore->steps(1);
    EXPECT_TRUE(vagao->engatado);
    const motor::Vec2 parado = vagao->global_position();
    arvore->steps(90);
    EXPECT_EQ(vagao->global_position(), parado);
}

// 4-1: Antonia starts at the centre of (78, 13) and settles 8 px lower; a
// player standing on the fountain's low block does not start a ride.
TEST_F(TravessiasLongas, AntoniaPatrolsHerStretchBelowTheFountainsBlock) {
    ASSERT_TRUE(abrir("4-1"));
    auto* antonia = primeiro<Antonia>();
    ASSERT_NE(antonia, nullptr);
    EXPECT_EQ(antonia->global_position(), motor::Vec2(1256, 216));
    Vezo* v = em(63, 11);
    double menor = 1e9, maior = -1e9;
    for (int i = 0; i < 480; ++i) {   // 8 s: right to the rock and back
        arvore->steps(1);
        menor = std::min(menor, antonia->global_position().x);
        maior = std::max(maior, antonia->global_position().x);
    }
    EXPECT_FALSE(v->montando_antonia);
    EXPECT_GE(menor, 1034 - 1);
    EXPECT_LE(maior, 1478 + 1);
    EXPECT_NEAR(antonia->global_position().y, 224, 1.0);
}

// 3-1: in the water current she drifts right while standing and leaves it at
// its right edge, the middle of column 648; walking left she barely advances.
TEST_F(TravessiasLongas, TheWaterCurrentCarriesHerToItsRightEdge) {
    ASSERT_TRUE(abrir("3-1"));
    Vezo* v = em(645, 13);
    arvore->steps(120);
    const double parada = v->global_position().x;
    EXPECT_GE(parada, 648 * 16 + 8);
    EXPECT_LE(parada, 648 * 16 + 8 + 8);
    arvore->steps(30);
    EXPECT_EQ(v->global_position().x, parada);

    ASSERT_TRUE(abrir("3-1"));
    v = em(646, 13);
    entrada().action_press("mover_esquerda");
    arvore->steps(30);   // up to walking speed
    const double x0 = v->global_position().x;
    arvore->steps(30);
    EXPECT_NEAR(x0 - v->global_position().x, 114.0 / 2 - 90.0 / 2, 2.0);   // 24 px/s for half a second
}

// 3-1: the walkers between a block and a pit leave into the pit soon after the
// build: the cheese wheel from 1405 within about 3 s, the ice pop from 171
// within about 4 s; a reload brings them back to their cells.
TEST_F(TravessiasLongas, WalkersBetweenABlockAndAPitLeaveIntoIt) {
    ASSERT_TRUE(abrir("3-1"));
    auto perto_de = [&]<typename T>(T*, double x0) -> T* {
        for (motor::Node* no : arvore->all_nodes())
            if (auto* n = dynamic_cast<T*>(no); n && std::abs(n->global_position().x - x0) < 1.0) return n;
        return nullptr;
    };
    auto* queijo = perto_de(static_cast<Queijeiro*>(nullptr), 1405 * 16 + 8);
    auto* sacole = perto_de(static_cast<Sacole*>(nullptr), 171 * 16 + 8);
    ASSERT_NE(queijo, nullptr);
    ASSERT_NE(sacole, nullptr);
    const uint64_t id_q = queijo->id(), id_s = sacole->id();
    arvore->steps(5 * 60);
    auto caiu = [&](uint64_t id) {
        auto* n = dynamic_cast<motor::Node2D*>(motor::node_from_id(id));
        return !n || n->global_position().y > 256;
    };
    EXPECT_TRUE(caiu(id_q));
    EXPECT_TRUE(caiu(id_s));
    ASSERT_TRUE(abrir("3-1"));
    EXPECT_NE(perto_de(static_cast<Sacole*>(nullptr), 171 * 16 + 8), nullptr);
}

// 7-1: the wide pit (160 px) is crossed on the swaying wagon: a walking jump
// from the edge lands on it, a second jump from it reaches the far side.
TEST_F(TravessiasLongas, TheWagonCarriesHerAcrossTheWidePit) {
    // the same hops for a spread of start times: the wagon's swing leaves room
    for (int espera : {70, 100}) {
        SCOPED_TRACE(espera);
        ASSERT_TRUE(abrir("7-1"));
        Vezo* v = em(1282, 13);
        arvore->steps(espera);
        entrada().action_press("mover_direita");
        arvore->steps(12);
        entrada().action_press("pular");
        arvore->steps(18);
        entrada().action_release("pular");
        arvore->steps(42);
        EXPECT_TRUE(v->is_on_floor());
        EXPECT_EQ(v->global_position().y, 208) << "on the wagon's top at x " << v->global_position().x;
        entrada().action_press("pular");
        arvore->steps(18);
        entrada().action_release("pular");
        arvore->steps(90);
        entrada().action_release("mover_direita");
        EXPECT_GT(v->global_position().x, 1294 * 16);
        EXPECT_EQ(v->global_position().y, 224);
        EXPECT_EQ(Jogo::instancia()->vidas, 3);
    }
}
