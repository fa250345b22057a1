// The bosses of 4-2 and 6-2 in their arenas, with the real player: the
// body, three standard pipes in rotation over three boss valves, the way the
// fight is lost and the whole fight won with the controls. ReiDosUrubus is
// a Dinamo in everything but its body, so every case runs on both.
#include <gtest/gtest.h>

#include <string>

#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/dinamo.hpp"
#include "scripts/chefes/rei_dos_urubus.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "testes/cenas/arena_chefe.hpp"

using motor::Vec2;

namespace {

struct Luta {
    const char* fase;
    const char* classe;
    const char* corpo;
    double corpo_y;  // the body's bottom, in the arena
    double fps;
    const char* seguinte;
};

const Luta LUTAS[] = {
    {"4-2", "Dinamo", "arte/chefe/dinamo.png", 240, 8.0, "cenas/fases/fase_5_1"},
    {"6-2", "ReiDosUrubus", "arte/chefe/rei_urubus.png", 104, 3.0, "cenas/fases/fase_7_1"},
};

void PrintTo(const Luta& l, std::ostream* os) { *os << l.fase; }

std::string visual(motor::Node* n) {
    auto* s = n ? dynamic_cast<motor::Sprite*>(n->find_child("Visual")) : nullptr;
    return s && s->texture ? s->texture->path() : "";
}

class DinamoNaArena : public ArenaChefe<Dinamo, testing::TestWithParam<Luta>> {
protected:
    void SetUp() override {
        ArenaChefe::SetUp();
        abrir(GetParam().fase);
    }
    int aceso() const {
        int a = -1, n = 0;
        for (int i = 0; i < 3; ++i)
            if (chefe->canos[i]->ativo) {
                a = i;
                ++n;
            }
        return n == 1 ? a : -1;
    }
    void levar(double px, int n = 2) {
        vezo->set_global_position({px, CHAO});
        vezo->velocity = {0, 0};
        passos(n);
    }
};

const double XS[] = {376, 728, 1080};

}  // namespace

TEST_P(DinamoNaArena, BuildsTheBodyFirstThenThreeStandardPipesOverThreeValvesWithTheLeftPipeOn) {
    const Luta& l = GetParam();
    EXPECT_EQ(chefe->name(), l.classe);
    EXPECT_EQ(chefe->global_position(), Vec2(728, 232));
    auto* corpo = dynamic_cast<motor::AnimatedSprite*>(chefe->children().front().get());
    ASSERT_NE(corpo, nullptr) << "the body is built first";
    EXPECT_EQ(corpo->name(), "Corpo");
    EXPECT_EQ(corpo->global_position(), Vec2(728, l.corpo_y));
    EXPECT_EQ(corpo->z_index, -1);
    ASSERT_TRUE(corpo->frames);
    EXPECT_EQ(corpo->frames->get_frame_count(Arte::ANIMACAO), 2);
    EXPECT_DOUBLE_EQ(corpo->frames->get_animation_speed(Arte::ANIMACAO), l.fps);
    const auto* quadro0 = corpo->frames->get_frame(Arte::ANIMACAO, 0);
    ASSERT_NE(quadro0, nullptr);
    EXPECT_EQ(quadro0->texture->path(), l.corpo);
    int formas = 0;
    corpo->visit([&](motor::Node* n) { formas += dynamic_cast<motor::CollisionShape*>(n) != nullptr; });
    EXPECT_EQ(formas, 0) << "the player walks through the body";
    ASSERT_EQ(chefe->canos.size(), 3u);
    ASSERT_EQ(chefe->valvulas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chefe->canos[i]->global_position(), Vec2(XS[i], 136)) << i;
        EXPECT_EQ(visual(chefe->canos[i].get()), "arte/chefe/cano.png");
        EXPECT_EQ(chefe->valvulas[i]->global_position(), Vec2(XS[i], 232)) << i;
        EXPECT_EQ(chefe->valvulas[i]->cano.get(), chefe->canos[i].get());
        EXPECT_EQ(visual(chefe->valvulas[i].get()), "arte/chefe/valvula_fechada.png");
    }
    EXPECT_EQ(aceso(), 0);
    EXPECT_DOUBLE_EQ(chefe->intervalo, 2.5);
}

TEST_P(DinamoNaArena, TheLitPipeMovesLeftMiddleRightAndRoundEveryTwoAndAHalfSeconds) {
    for (int esperado : {1, 2, 0, 1}) {
        const int antes = aceso();
        int quadros = 0;
        while (aceso() == antes && quadros < 200) {
            passo();
            ++quadros;
        }
        EXPECT_EQ(aceso(), esperado);
        EXPECT_NEAR(quadros, 150, 1);
    }
}

TEST_P(DinamoNaArena, AValveUnderTheLitPipeWaitsThenTurnsOnceAndStaysOpen) {
    // Held on the valve under the lit left pipe: hit, and the valve waits.
    for (int i = 0; i < 200 && aceso() == 0; ++i) {
        levar(XS[0], 1);
        EXPECT_FALSE(chefe->valvulas[0]->girou);
    }
    EXPECT_EQ(golpes, 1);
    ASSERT_EQ(aceso(), 1);
    levar(XS[0], 1);
    EXPECT_TRUE(chefe->valvulas[0]->girou) << "it turns once its pipe goes off";
    EXPECT_EQ(visual(chefe->valvulas[0].get()), "arte/chefe/valvula_aberta.png");
    EXPECT_EQ(chefe->giradas, 1);
    levar(200, 2);
    levar(XS[0], 30);
    EXPECT_EQ(chefe->giradas, 1) << "standing on it again does nothing";
}

// How the fight is lost: she stays on a turned valve when its pipe comes on
// again, then walks into lit columns; the third hit kills her and the arena
// reloads with every valve closed and the left pipe steaming.
TEST_P(DinamoNaArena, TheLitColumnsHurtAndTheThirdHitStartsTheFightOver) {
    ASSERT_TRUE(ate([&] { return aceso() == 1; }, 200));
    levar(XS[0], 2);
    EXPECT_TRUE(chefe->valvulas[0]->girou);
    EXPECT_EQ(golpes, 0);
    ASSERT_TRUE(ate([&] { return aceso() == 0; }, 400)) << "she stays; the left pipe comes on again";
    passos(2);
    EXPECT_EQ(golpes, 1);
    levar(200, 70);  // out of the column, until her blinking is over
    for (int golpe = 2; golpe <= 3; ++golpe) {
        const int i = aceso();
        ASSERT_GE(i, 0);
        levar(XS[i], 3);
        EXPECT_EQ(golpes, golpe) << "walking into the lit column";
        if (golpe < 3) levar(200, 70);
    }
    EXPECT_EQ(Jogo::instancia()->vidas, 0);
    ASSERT_TRUE(ate([&] { return Jogo::instancia()->vidas == 3; }, 60)) << "the arena reloads 0.8 s later";
    achar();
    EXPECT_EQ(chefe->giradas, 0);
    for (const auto& v : chefe->valvulas) EXPECT_FALSE(v->girou);
    EXPECT_EQ(aceso(), 0);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
}

// The whole fight with the controls: she waits outside each column until its
// pipe goes off, steps onto the valve and moves on.
TEST_P(DinamoNaArena, TheWholeFightIsWonWithTheControls) {
    std::string nome = GetParam().fase;
    nome[1] = '_';
    fotografar(nome + "_inicio");
    for (int i = 0; i < 3; ++i) {
        // Clear of the column: its 16 px and her 6 px half width.
        ASSERT_TRUE(andar_ate(XS[i] - 26)) << i;
        ASSERT_TRUE(ate([&] { return !chefe->canos[i]->ativo && chefe->tempo_fase < 0.2; }, 900)) << i;
        ASSERT_TRUE(andar_ate(XS[i]));
        fotografar(nome + "_valvula_" + std::to_string(i));
        ASSERT_TRUE(i == 2 ? vitorias == 1 : chefe->valvulas[i]->girou) << i;
    }
    ASSERT_EQ(vitorias, 1);
    EXPECT_EQ(golpes, 0);
    EXPECT_TRUE(chefe->vencido);
    passo();
    fotografar(nome + "_vitoria");
    EXPECT_TRUE(chefe->canos.empty());
    EXPECT_TRUE(chefe->valvulas.empty());
    int partes = 0;
    chefe->visit([&](motor::Node* n) { partes += dynamic_cast<Cano*>(n) || dynamic_cast<ValvulaChefe*>(n); });
    EXPECT_EQ(partes, 0);
    conferir_fim(GetParam().fase, GetParam().seguinte);
    gravar_roteiro(nome + "_saida");
}

std::string nome_da_luta(const testing::TestParamInfo<Luta>& i) { return i.param.classe; }

INSTANTIATE_TEST_SUITE_P(Chefes, DinamoNaArena, testing::ValuesIn(LUTAS), nome_da_luta);
