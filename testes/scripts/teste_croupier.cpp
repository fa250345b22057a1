// The 2-2 boss in its arena, with the real player: the roulette, the danger
// windows, the shadows, the ball, the way the fight is lost and the whole
// fight won with the controls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/chefes/bolinha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/croupier.hpp"
#include "scripts/chefes/sombra_croupier.hpp"
#include "testes/cenas/arena_chefe.hpp"

using motor::Vec2;
using Estado = Croupier::EstadoLuta;

namespace {

std::string visual(motor::Node* n) {
    auto* s = n ? dynamic_cast<motor::Sprite*>(n->find_child("Visual")) : nullptr;
    return s && s->texture ? s->texture->path() : "";
}

class CroupierNaArena : public ArenaChefe<Croupier> {
protected:
    void SetUp() override {
        ArenaChefe::SetUp();
        abrir("2-2");
    }
    int canos_acesos() const {
        int n = 0;
        for (const auto& c : chefe->canos) n += c.get() && c->ativo ? 1 : 0;
        return n;
    }
    int sombras_ativas() const {
        int n = 0;
        for (const auto& s : chefe->sombras) n += s.get() && s->ativa ? 1 : 0;
        return n;
    }
    // Her feet on the floor at x, standing still, and physics sees it.
    void levar(double px, int n = 2) {
        vezo->set_global_position({px, CHAO});
        vezo->velocity = {0, 0};
        passos(n);
    }
};

}  // namespace

TEST_F(CroupierNaArena, BuildsThreeLampPipesTwoHiddenShadowsTheBallAndTheFloatingBody) {
    EXPECT_EQ(chefe->global_position(), Vec2(728, 232));
    ASSERT_EQ(chefe->canos.size(), 3u);
    const double xs[] = {408, 728, 1048};
    for (int i = 0; i < 3; ++i) {
        Cano* c = chefe->canos[i].get();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->global_position(), Vec2(xs[i], 24)) << i;
        EXPECT_FALSE(c->ativo);
        EXPECT_EQ(visual(c), "arte/chefe/croupier_cano_apagado.png");
        EXPECT_EQ(c->textura_acesa, "arte/chefe/croupier_cano_aceso.png");
    }
    EXPECT_TRUE(chefe->valvulas.empty());
    ASSERT_EQ(chefe->sombras.size(), 2u);
    EXPECT_EQ(chefe->sombras[0]->global_position(), Vec2(568, 232));
    EXPECT_EQ(chefe->sombras[1]->global_position(), Vec2(888, 232));
    for (const auto& s : chefe->sombras) {
        EXPECT_FALSE(s->ativa);
        EXPECT_FALSE(dynamic_cast<motor::Node2D*>(s->find_child("Visual"))->visible);
    }
    ASSERT_TRUE(chefe->bolinha);
    EXPECT_EQ(chefe->bolinha->global_position(), Vec2(728, 232));
    auto* corpo = dynamic_cast<motor::Sprite*>(chefe->find_child("Corpo"));
    ASSERT_NE(corpo, nullptr);
    EXPECT_EQ(corpo->global_position(), Vec2(728, 104));
    EXPECT_EQ(corpo->z_index, -1);
    EXPECT_EQ(corpo->texture->path(), "arte/inimigos/croupier.png");
    EXPECT_EQ(chefe->estado, Estado::GIRANDO);
}

TEST_F(CroupierNaArena, ASpinTakesOneAndAHalfSecondsAndAnUnansweredWindowThreeCostingNothing) {
    int girando = 0;
    while (chefe->estado == Estado::GIRANDO && girando < 200) {
        passo();
        ++girando;
    }
    EXPECT_NEAR(girando, 90, 1);
    // Red, black or zero: pipes all on, shadows both awake, or both.
    const int c = canos_acesos(), s = sombras_ativas();
    EXPECT_TRUE((c == 3 && s == 0) || (c == 0 && s == 2) || (c == 3 && s == 2)) << c << " " << s;
    int perigo = 0;
    while (chefe->estado == Estado::PERIGO && perigo < 400) {
        passo();
        ++perigo;
    }
    EXPECT_NEAR(perigo, 180, 1);
    EXPECT_EQ(canos_acesos(), 0);
    EXPECT_EQ(sombras_ativas(), 0);
    for (const auto& cano : chefe->canos) EXPECT_EQ(visual(cano.get()), "arte/chefe/croupier_cano_apagado.png");
    EXPECT_EQ(chefe->golpes, 0);
    EXPECT_EQ(golpes, 0) << "she stood at the start: nothing reached her";
}

TEST_F(CroupierNaArena, TouchingTheBallDuringASpinScoresInTheFirstFrameOfTheWindow) {
    levar(728);
    EXPECT_TRUE(chefe->bolinha->dentro);
    ASSERT_TRUE(ate([&] { return chefe->estado == Estado::PERIGO; }, 120));
    EXPECT_EQ(chefe->golpes, 0) << "a touch in the spin does nothing";
    passo();
    EXPECT_EQ(chefe->golpes, 1);
    EXPECT_EQ(chefe->estado, Estado::GIRANDO);
    EXPECT_EQ(chefe->tempo_fase, 0.0) << "the next spin starts from 0";
    EXPECT_EQ(canos_acesos(), 0) << "the touch ends the window at once";
    EXPECT_EQ(sombras_ativas(), 0);
    for (const auto& cano : chefe->canos) EXPECT_EQ(visual(cano.get()), "arte/chefe/croupier_cano_apagado.png");
}

TEST_F(CroupierNaArena, ShadowsPaceEightyPixelsEitherSideOfTheirStartAndStopWhereTheyAre) {
    SombraCroupier* s = chefe->sombras[0].get();
    s->ativar();
    double menor = 1e9, maior = -1e9;
    for (int i = 0; i < 360; ++i) {  // 6 s: more than one round trip of 320 px at 70 px/s
        passo();
        menor = std::min(menor, s->global_position().x);
        maior = std::max(maior, s->global_position().x);
    }
    EXPECT_NEAR(menor, 568 - 80, 1.5);
    EXPECT_NEAR(maior, 568 + 80, 1.5);
    s->desativar();
    const double parada = s->position.x;
    const int direcao = s->direcao;
    passos(30);
    EXPECT_EQ(s->position.x, parada) << "off, it stays where it is";
    s->ativar();
    passo();
    EXPECT_NEAR(s->position.x, parada + direcao * 70.0 / 60.0, 1e-9) << "and resumes from there";
    EXPECT_EQ(s->x_inicial, -160.0) << "its patrol stays centred on where it entered";
}

TEST_F(CroupierNaArena, AHiddenShadowNeverHurtsAndOneWakingAroundHerHurtsAtOnce) {
    SombraCroupier* s = chefe->sombras[1].get();
    levar(888, 60);  // all within the first spin: the roulette wakes nothing
    ASSERT_EQ(chefe->estado, Estado::GIRANDO);
    EXPECT_EQ(golpes, 0);
    s->ativar();
    passos(2);
    EXPECT_EQ(golpes, 1);
    EXPECT_EQ(Jogo::instancia()->vidas, 2);
}

// How the fight is lost: lit pipes and waking shadows hurt; the third hit
// kills her and the arena reloads with the fight at its first spin.
TEST_F(CroupierNaArena, PipesAndShadowsHurtAndTheThirdHitStartsTheFightOver) {
    int de_cano = 0, de_sombra = 0;
    // Wherever the next window will hurt: in the left column or on the
    // left shadow. She changes place only while the roulette spins.
    bool na_coluna = true;
    while (golpes < 3 && quadro < 6000) {
        if (chefe->estado == Estado::GIRANDO) {
            levar(na_coluna ? 408.0 : chefe->sombras[0]->global_position().x, 1);
            ASSERT_TRUE(ate([&] { return chefe->estado == Estado::PERIGO; }, 120));
            const int antes = golpes;
            const bool cano = canos_acesos() > 0, sombra = sombras_ativas() > 0;
            passos(3);
            if (golpes > antes) {
                EXPECT_TRUE(na_coluna ? cano : sombra);
                (na_coluna ? de_cano : de_sombra) += golpes - antes;
                na_coluna = !na_coluna;
            }
            if (golpes >= 3) break;  // she dies: the arena will reload
            // Out of reach until the window closes and her blinking ends.
            levar(200, 1);
            ASSERT_TRUE(ate([&] { return chefe->estado == Estado::GIRANDO; }, 200));
        }
        passo();
    }
    ASSERT_EQ(golpes, 3);
    EXPECT_EQ(de_cano, 2);
    EXPECT_EQ(de_sombra, 1);
    EXPECT_EQ(Jogo::instancia()->vidas, 0);
    // 0.8 s later the arena reloads, with her three lives again.
    ASSERT_TRUE(ate([&] { return Jogo::instancia()->vidas == 3; }, 60));
    achar();
    EXPECT_EQ(chefe->golpes, 0);
    EXPECT_EQ(chefe->estado, Estado::GIRANDO);
    EXPECT_EQ(canos_acesos(), 0);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
    EXPECT_EQ(vezo->global_position(), Vec2(136, 240));
}

TEST_F(CroupierNaArena, TheRouletteReplaysTheSameFromTheSameSeed) {
    auto giros = [&] {
        std::string s;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(ate([&] { return chefe->estado == Estado::PERIGO; }, 120));
            s += std::to_string(canos_acesos()) + std::to_string(sombras_ativas()) + " ";
            EXPECT_TRUE(ate([&] { return chefe->estado == Estado::GIRANDO; }, 200));
        }
        return s;
    };
    const std::string primeira = giros();
    ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase("2-2")));
    achar();
    arvore->random().seed(0x5eed);
    const std::string segunda_seed = giros();
    ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase("2-2")));
    achar();
    arvore->random().seed(0x5eed);
    EXPECT_EQ(giros(), segunda_seed);
    EXPECT_FALSE(primeira.empty());
}

// The roulette as a player meets it: the game's own start, then the arena
// entered as the map enters it and reloaded as after a lost life. Each
// opening's first spin is read off what it switches on.
class CroupierNoJogo : public CroupierNaArena {
protected:
    void SetUp() override {
        ArenaChefe::SetUp();
        // A player who has seen the opening story: the map opens without it.
        Jogo::instancia()->historia_vista = true;
        ASSERT_TRUE(cenas::abrir_jogo(*arvore));
        ASSERT_FALSE(arvore->paused);
    }
    std::string resultado() const {
        const int c = canos_acesos(), s = sombras_ativas();
        if (c == 3 && s == 0) return "red";
        if (c == 0 && s == 2) return "black";
        if (c == 3 && s == 2) return "zero";
        return "pipes " + std::to_string(c) + " shadows " + std::to_string(s);
    }
    // The first spin of each of `aberturas` openings, with the seed each
    // opened with.
    void primeiros_giros(int aberturas, std::vector<std::string>& giros, std::vector<uint64_t>& sementes) {
        arvore->change_scene(ConstrutorFase::caminho_da_fase("2-2"));
        passo();
        for (int i = 0; i < aberturas; ++i) {
            if (i > 0) {
                arvore->reload_current_scene();
                passo();
            }
            achar();
            sementes.push_back(arvore->scene_seed());
            ASSERT_TRUE(ate([&] { return chefe->estado == Estado::PERIGO; }, 120)) << "opening " << i;
            giros.push_back(resultado());
        }
    }
};

TEST_F(CroupierNoJogo, EachOpeningInTheGameDrawsItsOwnSpins) {
    // One chance in three each: twenty openings all alike would come once
    // in about a billion runs.
    constexpr int ABERTURAS = 20;
    std::vector<std::string> giros;
    std::vector<uint64_t> sementes;
    primeiros_giros(ABERTURAS, giros, sementes);
    ASSERT_EQ(giros.size(), size_t(ABERTURAS));
    EXPECT_TRUE(arvore->fresh_seeds());
    std::set<std::string> vistos(giros.begin(), giros.end());
    EXPECT_GE(vistos.size(), 2u) << "every opening drew " << giros[0];
    for (const std::string& g : vistos) EXPECT_TRUE(g == "red" || g == "black" || g == "zero") << g;
    EXPECT_EQ(std::set<uint64_t>(sementes.begin(), sementes.end()).size(), sementes.size())
        << "two openings had the same seed";
}

TEST_F(CroupierNoJogo, OpeningsWithTheSameFixedSeedDrawTheSameSpins) {
    // The tools' --semente N: each opening of the arena meets the same
    // first spin under one seed; the seed decides which.
    const uint64_t SEMENTES[] = {1, 2, 3, 4, 24301};
    std::set<std::string> por_semente;
    for (uint64_t semente : SEMENTES) {
        SCOPED_TRACE(semente);
        arvore->use_fixed_seed(semente);
        std::vector<std::string> giros;
        std::vector<uint64_t> abertas;
        primeiros_giros(4, giros, abertas);
        ASSERT_EQ(giros.size(), 4u);
        for (size_t i = 1; i < giros.size(); ++i) EXPECT_EQ(giros[i], giros[0]) << "opening " << i;
        for (uint64_t a : abertas) EXPECT_EQ(a, semente);
        por_semente.insert(giros[0]);
    }
    EXPECT_GE(por_semente.size(), 2u);
}

// The whole fight with the controls: she crosses the left column while the
// pipes are off and the left shadow's walk while the shadows sleep, waits
// beside the ball, and touches it only in black windows.
TEST_F(CroupierNaArena, TheWholeFightIsWonWithTheControls) {
    constexpr double ESPERA = 698;  // beside the ball, clear of the column and of the shadows
    auto seguro_para_cruzar_coluna = [&] { return canos_acesos() == 0 && chefe->tempo_fase < 0.3; };
    ASSERT_TRUE(andar_ate(380));
    ASSERT_TRUE(ate([&] { return chefe->estado == Estado::GIRANDO && seguro_para_cruzar_coluna(); }, 600));
    ASSERT_TRUE(andar_ate(460));
    // Past the left shadow: at the start of a window without shadows.
    ASSERT_TRUE(ate([&] { return chefe->estado == Estado::PERIGO && sombras_ativas() == 0 && chefe->tempo_fase < 0.1; },
                    2000));
    ASSERT_TRUE(andar_ate(ESPERA));
    fotografar("2_2_espera");
    int janelas = 0;
    while (vitorias == 0 && quadro < 9000) {
        ASSERT_TRUE(ate([&] { return chefe->estado == Estado::PERIGO; }, 200));
        if (janelas++ < 6) {
            passos(20);
            fotografar("2_2_janela_" + std::to_string(janelas) + "_canos" + std::to_string(canos_acesos()) +
                       "_sombras" + std::to_string(sombras_ativas()));
        }
        if (canos_acesos() > 0) {  // red or zero: let it pass
            ASSERT_TRUE(ate([&] { return chefe->estado == Estado::GIRANDO; }, 200));
            continue;
        }
        const int antes = chefe->golpes;
        segurar("mover_direita");
        ASSERT_TRUE(ate([&] { return chefe->golpes > antes; }, 120));
        soltar("mover_direita");
        if (vitorias) break;
        ASSERT_TRUE(andar_ate(ESPERA));
        EXPECT_EQ(chefe->estado, Estado::GIRANDO) << "back in her place before the next window";
    }
    ASSERT_EQ(vitorias, 1);
    EXPECT_EQ(golpes, 0) << "never hurt";
    EXPECT_EQ(chefe->golpes, 3);
    EXPECT_EQ(chefe->estado, Estado::VENCIDO);
    passo();
    EXPECT_TRUE(chefe->canos.empty());
    EXPECT_TRUE(chefe->sombras.empty());
    EXPECT_FALSE(chefe->bolinha);
    int partes = 0;
    chefe->visit([&](motor::Node* n) {
        partes += dynamic_cast<Cano*>(n) || dynamic_cast<SombraCroupier*>(n) || dynamic_cast<Bolinha*>(n);
    });
    EXPECT_EQ(partes, 0);
    auto* corpo = dynamic_cast<motor::Node2D*>(chefe->find_child("Corpo"));
    ASSERT_NE(corpo, nullptr) << "the body fades out over 0.6 s";
    passos(10);
    fotografar("2_2_vitoria");
    EXPECT_LT(corpo->modulate.a, 1.0f);
    conferir_fim("2-2", "cenas/fases/fase_3_1");
    gravar_roteiro("2_2_saida");
}
