// The 3-2 boss in its arena, with the real player: the three hooks, the
// mark that moves every 3.5 s, the catches, a fight in which nothing hurts,
// and the whole fight won with the controls.
#include <gtest/gtest.h>

#include <string>

#include "motor/render/animated_sprite.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/chefes/anzol.hpp"
#include "scripts/chefes/jau_do_fundo.hpp"
#include "testes/cenas/arena_chefe.hpp"

using motor::Vec2;

namespace {

std::string visual(motor::Node* n) {
    auto* s = n ? dynamic_cast<motor::Sprite*>(n->find_child("Visual")) : nullptr;
    return s && s->texture ? s->texture->path() : "";
}

class JauNaArena : public ArenaChefe<JauDoFundo> {
protected:
    void SetUp() override {
        ArenaChefe::SetUp();
        abrir("3-2");
    }
    int marcado() const {
        int m = -1, n = 0;
        for (size_t i = 0; i < chefe->anzois.size(); ++i)
            if (chefe->anzois[i]->correto) {
                m = static_cast<int>(i);
                ++n;
            }
        return n == 1 ? m : -1;
    }
    void levar(double px, int n = 1) {
        vezo->set_global_position({px, CHAO});
        vezo->velocity = {0, 0};
        passos(n);
    }
};

}  // namespace

TEST_F(JauNaArena, BuildsThreeHooksOneMarkedAndTheBodyOnTheFloorBehindThem) {
    EXPECT_EQ(chefe->global_position(), Vec2(728, 232));
    ASSERT_EQ(chefe->anzois.size(), 3u);
    const double xs[] = {440, 728, 1016};
    for (int i = 0; i < 3; ++i) {
        Anzol* a = chefe->anzois[i].get();
        EXPECT_EQ(a->global_position(), Vec2(xs[i], 232)) << i;
        EXPECT_EQ(visual(a), a->correto ? "arte/chefe/jau_anzol_correto.png" : "arte/chefe/jau_anzol_parado.png");
    }
    EXPECT_GE(marcado(), 0) << "exactly one hook is marked";
    auto* corpo = dynamic_cast<motor::AnimatedSprite*>(chefe->find_child("Corpo"));
    ASSERT_NE(corpo, nullptr);
    EXPECT_EQ(corpo->global_position(), Vec2(728, 240)) << "standing on the floor's top";
    EXPECT_EQ(corpo->z_index, -1);
    EXPECT_TRUE(chefe->canos.empty());
    EXPECT_TRUE(chefe->valvulas.empty());
}

TEST_F(JauNaArena, TheMarkIsDrawnAgainEveryThreeAndAHalfSeconds) {
    // The cycle timer runs from the build: it goes back to 0 after 3.5 s.
    int quadros = 0;
    double antes = chefe->tempo_fase;
    while (quadros < 400) {
        passo();
        ++quadros;
        if (chefe->tempo_fase < antes) break;
        antes = chefe->tempo_fase;
    }
    EXPECT_NEAR(quadros, 210, 1);
    EXPECT_GE(marcado(), 0);
    // Over many cycles every hook gets the mark, one at a time.
    bool visto[3] = {};
    for (int c = 0; c < 12; ++c) {
        visto[marcado()] = true;
        passos(210);
    }
    EXPECT_TRUE(visto[0] && visto[1] && visto[2]);
}

TEST_F(JauNaArena, AnUnmarkedHookDoesNothingAndTheMarkedOneCatchesInTheNextFrame) {
    const int m = marcado();
    ASSERT_GE(m, 0);
    const int outro = (m + 1) % 3;
    levar(chefe->anzois[outro]->global_position().x, 30);
    EXPECT_TRUE(chefe->anzois[outro]->dentro);
    EXPECT_EQ(chefe->fisgadas, 0);
    const double x_marcado = chefe->anzois[m]->global_position().x;
    levar(x_marcado, 1);
    EXPECT_EQ(chefe->fisgadas, 1);
    EXPECT_EQ(chefe->tempo_fase, 0.0) << "a catch starts a new cycle at once";
    EXPECT_GE(marcado(), 0);
}

TEST_F(JauNaArena, StayingInOneHookCatchesWheneverTheMarkFallsOnIt) {
    // Standing in the middle hook for good: the mark lands there about one
    // cycle in three, and then she catches without moving.
    levar(728, 1);
    ASSERT_TRUE(ate([&] { return chefe->fisgadas >= 2; }, 210 * 30));
    EXPECT_EQ(chefe->anzois[1]->dentro, true);
}

// Nothing in this fight hurts: standing in every hook and on the body for
// a long time costs no life. Only a reload takes the catches away.
TEST_F(JauNaArena, NothingHurtsAndAReloadStartsOverWithNoCatches) {
    // Between the hooks and over the body, through several cycles.
    for (double px : {300.0, 600.0, 700.0, 860.0, 1200.0}) levar(px, 240);
    EXPECT_EQ(golpes, 0);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
    EXPECT_EQ(chefe->fisgadas, 0);
    levar(chefe->anzois[marcado()]->global_position().x, 1);
    levar(300, 1);
    ASSERT_EQ(chefe->fisgadas, 1);
    EXPECT_EQ(golpes, 0);
    arvore->reload_current_scene();
    passo();
    achar();
    EXPECT_EQ(chefe->fisgadas, 0);
    EXPECT_FALSE(chefe->vencido);
}

// The whole fight with the controls: she runs to whichever hook is marked.
TEST_F(JauNaArena, TheWholeFightIsWonWithTheControls) {
    fotografar("3_2_inicio");
    while (vitorias == 0 && quadro < 4000) {
        const int antes = chefe->fisgadas;
        const int m = marcado();
        ASSERT_GE(m, 0);
        const double alvo = chefe->anzois[m]->global_position().x;
        const std::string acao = alvo > x() ? "mover_direita" : "mover_esquerda";
        segurar("correr");
        segurar(acao);
        // Until the catch, or until the mark moves away from her target.
        ate([&] { return chefe->fisgadas > antes || marcado() != m; }, 400);
        soltar(acao);
        soltar("correr");
        if (chefe->fisgadas > antes && vitorias == 0) fotografar("3_2_fisgada_" + std::to_string(chefe->fisgadas));
        passos(20);
    }
    fotografar("3_2_vitoria");
    ASSERT_EQ(vitorias, 1);
    EXPECT_EQ(chefe->fisgadas, 3);
    EXPECT_TRUE(chefe->vencido);
    EXPECT_EQ(golpes, 0);
    EXPECT_TRUE(chefe->anzois.empty());
    int anzois = 0;
    chefe->visit([&](motor::Node* n) { anzois += dynamic_cast<Anzol*>(n) != nullptr; });
    EXPECT_EQ(anzois, 0);
    conferir_fim("3-2", "cenas/fases/fase_4_1");
    gravar_roteiro("3_2_saida");
}
