// The 1-5 boss in its arena, with the real player: the pipes, the boss
// valves, the phases and the whole fight played to its victory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "cenas/vezo_cena.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "motor/ui/label.hpp"
#include "scripts/chefes/bolha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/chefe_vapreirao.hpp"
#include "scripts/chefes/correnteza.hpp"
#include "scripts/chefes/registro.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;
using Fase = ChefeVapreirao::Fase;
using motor::Vec2;

namespace {

// The arena's floor top and the boss's origin (column 45, row 14).
constexpr double CHAO = 240.0;
const Vec2 ORIGEM{728.0, 232.0};
// Between the left pipe and the first bubble spot: nothing there hurts.
constexpr double LIVRE = 400.0;

std::string visual(motor::Node* n) {
    auto* s = n ? dynamic_cast<motor::Sprite*>(n->find_child("Visual")) : nullptr;
    return s && s->texture ? s->texture->path() : "";
}

class ChefeVapreiraoNaArena : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
        ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase("1-5")));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
        vezo = fase->vezo.get();
        ASSERT_NE(vezo, nullptr);
        fase->visit([&](motor::Node* n) {
            if (auto* c = dynamic_cast<ChefeVapreirao*>(n)) chefe = c;
        });
        ASSERT_NE(chefe, nullptr);
        vezo->machucou.connect(nullptr, [this](int) { ++golpes; });
        chefe->derrotado.connect(nullptr, [this] {
            ++vitorias;
            save_na_vitoria = save();
        });
    }

    // Her feet on the floor at x, standing still, and physics sees it.
    void levar(double x, int passos = 2) {
        vezo->set_global_position({x, CHAO});
        vezo->velocity = {0, 0};
        arvore->steps(passos);
    }
    double estacao(int i) const { return ORIGEM.x + ChefeVapreirao::x_da_estacao(i); }
    // Steps until `cond` holds; false after `limite` steps.
    template <typename F>
    bool ate(F cond, int limite = 400) {
        for (int i = 0; i < limite; ++i) {
            if (cond()) return true;
            arvore->step();
        }
        return cond();
    }
    int acesos() const {
        int n = 0;
        for (const auto& c : chefe->canos) n += c.get() && c->ativo ? 1 : 0;
        return n;
    }
    std::string save() {
        std::string s;
        motor::read_text_file((pasta / "vapreira.json").string(), s);
        return s;
    }
    motor::Label* mensagem() { return mensagem_da_fase(fase); }
    // RITMO played out: the middle and right valves, then the left one
    // once its pipe is off; she ends on the left valve.
    void vencer_ritmo() {
        levar(estacao(1));
        levar(estacao(2));
        levar(LIVRE);
        ASSERT_TRUE(ate([&] { return !chefe->canos[0]->ativo; }));
        levar(LIVRE);  // the middle pipe is lit now; keep away from the columns
        levar(estacao(0));
    }

    // RITMO and PRESSAO played out: the boss is in ALIVIO.
    void ate_o_alivio() {
        vencer_ritmo();
        ASSERT_EQ(chefe->fase, Fase::PRESSAO);
        arvore->steps(2);
        ASSERT_EQ(chefe->giradas, 1);
        // The gap moves to the middle, then to the right: she waits away
        // from the columns and steps onto the valve under the gap.
        for (int gap : {1, 2}) {
            levar(LIVRE);
            ASSERT_TRUE(ate([&] { return chefe->indice == gap; }));
            levar(estacao(gap));
        }
        ASSERT_EQ(chefe->fase, Fase::ALIVIO);
    }

    ConstrutorFase* fase = nullptr;
    Vezo* vezo = nullptr;
    ChefeVapreirao* chefe = nullptr;
    int golpes = 0;
    int vitorias = 0;
    std::string save_na_vitoria;
};

TEST_F(ChefeVapreiraoNaArena, BuildsThreeTallPipesOverThreeValvesWithTheLeftPipeOn) {
    EXPECT_EQ(chefe->global_position(), ORIGEM);
    ASSERT_EQ(chefe->canos.size(), 3u);
    ASSERT_EQ(chefe->valvulas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Cano* c = chefe->canos[i].get();
        ValvulaChefe* v = chefe->valvulas[i].get();
        ASSERT_TRUE(c && v);
        EXPECT_EQ(c->global_position(), Vec2(estacao(i), ORIGEM.y - 208.0));
        EXPECT_EQ(v->global_position(), Vec2(estacao(i), ORIGEM.y));
        EXPECT_EQ(v->cano.get(), c);
        EXPECT_EQ(c->ativo, i == 0);
        EXPECT_EQ(c->jato()->emitting, i == 0);
        EXPECT_EQ(visual(c), "arte/chefe/cano.png");
        EXPECT_EQ(visual(v), "arte/chefe/valvula_fechada.png");
    }
    EXPECT_EQ(chefe->fase, Fase::RITMO);
}

TEST_F(ChefeVapreiraoNaArena, TheLitPipeMovesLeftMiddleRightEveryTwoAndAHalfSeconds) {
    const std::vector<std::pair<int, int>> casos = {{140, 0}, {160, 1}, {290, 1}, {310, 2}, {440, 2}, {460, 0}};
    int feitos = 0;
    for (const auto& [passo, aceso] : casos) {
        arvore->steps(passo - feitos);
        feitos = passo;
        SCOPED_TRACE(passo);
        EXPECT_EQ(acesos(), 1);
        EXPECT_TRUE(chefe->canos[aceso]->ativo);
    }
    EXPECT_EQ(golpes, 0) << "she stood at her start, away from every column";
}

TEST_F(ChefeVapreiraoNaArena, AValveUnderALitPipeWaitsAndTurnsOnceThePipeGoesOff) {
    // She is held on the left valve while its pipe steams: hit once on the
    // way in, never turned.
    ValvulaChefe* v = chefe->valvulas[0].get();
    for (int i = 0; i < 100; ++i) {
        vezo->set_global_position({estacao(0), CHAO});
        arvore->step();
    }
    EXPECT_FALSE(v->girou);
    EXPECT_EQ(golpes, 1) << "one hit per entry";
    ASSERT_TRUE(ate([&] {
        vezo->set_global_position({estacao(0), CHAO});
        return !chefe->canos[0]->ativo;
    }));
    vezo->set_global_position({estacao(0), CHAO});
    arvore->steps(2);
    EXPECT_TRUE(v->girou);
    EXPECT_EQ(visual(v), "arte/chefe/valvula_aberta.png");
    EXPECT_EQ(chefe->giradas, 1);
    // Turned once: standing on it longer counts nothing more.
    arvore->steps(10);
    EXPECT_EQ(chefe->giradas, 1);
}

TEST_F(ChefeVapreiraoNaArena, StandingInAColumnWhenItsPipeComesOnHurts) {
    levar(estacao(1));  // turns the middle valve; its pipe is off
    EXPECT_EQ(golpes, 0);
    ASSERT_TRUE(ate([&] {
        vezo->set_global_position({estacao(1), CHAO});
        return chefe->canos[1]->ativo;
    }));
    arvore->steps(2);
    EXPECT_EQ(golpes, 1);
}

TEST_F(ChefeVapreiraoNaArena, TheThirdValveStartsThePressureAndTheLeftValveTurnsAgainAtOnce) {
    vencer_ritmo();
    ASSERT_EQ(chefe->fase, Fase::PRESSAO);
    EXPECT_EQ(chefe->indice, 0);
    EXPECT_FALSE(chefe->canos[0]->ativo);
    EXPECT_TRUE(chefe->canos[1]->ativo);
    EXPECT_TRUE(chefe->canos[2]->ativo);
    // Reset under her with its pipe as the gap: the first of the new three.
    arvore->steps(2);
    EXPECT_TRUE(chefe->valvulas[0]->girou);
    EXPECT_FALSE(chefe->valvulas[1]->girou);
    EXPECT_FALSE(chefe->valvulas[2]->girou);
    EXPECT_EQ(chefe->giradas, 1);
    EXPECT_EQ(golpes, 0);
}

TEST_F(ChefeVapreiraoNaArena, BubblesRiseOnlyInThePressureFirstAfterOnePointEightSeconds) {
    vencer_ritmo();  // about 2.5 s of RITMO
    ASSERT_EQ(chefe->fase, Fase::PRESSAO);
    int bolhas = 0;
    chefe->visit([&](motor::Node* n) { bolhas += dynamic_cast<Bolha*>(n) ? 1 : 0; });
    EXPECT_EQ(bolhas, 0);
    levar(LIVRE);
    auto achar = [&]() -> Bolha* {
        Bolha* b = nullptr;
        chefe->visit([&](motor::Node* n) {
            if (auto* x = dynamic_cast<Bolha*>(n); x && !n->is_queued_for_deletion()) b = x;
        });
        return b;
    };
    arvore->steps(100);  // about 1.7 s into the phase
    EXPECT_EQ(achar(), nullptr);
    ASSERT_TRUE(ate([&] { return achar() != nullptr; }, 20));
    Bolha* b = achar();
    const double x = b->position.x;
    EXPECT_TRUE(x == -208.0 || x == 0.0 || x == 208.0) << x;
    const double y0 = b->position.y;
    arvore->steps(60);
    EXPECT_NEAR(y0 - b->position.y, 55.0, 2.0);
    auto* pic = dynamic_cast<motor::Node2D*>(b->find_child("Visual"));
    ASSERT_NE(pic, nullptr);
    arvore->steps(24);  // 1.4 s old: fading
    EXPECT_LT(pic->modulate.a, 1.0f);
    EXPECT_GT(pic->modulate.a, 0.0f);
    const uint64_t id = b->id();
    arvore->steps(20);
    EXPECT_EQ(motor::node_from_id(id), nullptr) << "gone after 1.6 s";
}

TEST_F(ChefeVapreiraoNaArena, TheWholeFightIsWonAndTheNextLevelFollows) {
    vencer_ritmo();
    ASSERT_EQ(chefe->fase, Fase::PRESSAO);
    arvore->steps(2);
    ASSERT_EQ(chefe->giradas, 1);
    // The gap moves to the middle, then to the right: she waits away from
    // the columns and steps onto the valve under the gap.
    for (int gap : {1, 2}) {
        levar(LIVRE);
        ASSERT_TRUE(ate([&] { return chefe->indice == gap; }));
        levar(estacao(gap));
    }
    ASSERT_EQ(chefe->fase, Fase::ALIVIO);
    arvore->steps(1);
    EXPECT_TRUE(chefe->canos.empty());
    EXPECT_TRUE(chefe->valvulas.empty());
    int canos = 0, valvulas = 0;
    chefe->visit([&](motor::Node* n) {
        canos += dynamic_cast<Cano*>(n) ? 1 : 0;
        valvulas += dynamic_cast<ValvulaChefe*>(n) ? 1 : 0;
    });
    EXPECT_EQ(canos, 0);
    EXPECT_EQ(valvulas, 0);
    ASSERT_TRUE(chefe->correnteza);
    ASSERT_TRUE(chefe->registro);
    EXPECT_EQ(chefe->registro->global_position(), Vec2(ORIGEM.x, ORIGEM.y - 176.0));
    EXPECT_EQ(vitorias, 0);

    // Into the updraft, holding "vapor": up to the main valve.
    levar(ORIGEM.x);
    arvore->input().action_press("vapor");
    ASSERT_TRUE(ate([&] { return vitorias > 0; }, 120));
    EXPECT_LT(vezo->global_position().y, CHAO - 130.0) << "lifted up to the main valve";
    EXPECT_EQ(chefe->fase, Fase::VENCIDO);
    EXPECT_EQ(vezo->estado, Vezo::Estado::VITORIA);
    EXPECT_NE(save_na_vitoria.find("\"1-5\""), std::string::npos) << "saved before derrotado";
    const double y = vezo->global_position().y;
    arvore->steps(5);
    EXPECT_LT(vezo->global_position().y, y) << "the updraft keeps lifting";
    EXPECT_EQ(vitorias, 1);
    auto& feitas = Jogo::instancia()->fases_concluidas;
    EXPECT_NE(std::find(feitas.begin(), feitas.end(), "1-5"), feitas.end());
    ASSERT_NE(mensagem(), nullptr);
    EXPECT_EQ(mensagem()->text, "Chefe vencido!");
    arvore->input().action_release("vapor");
    arvore->steps(170);  // 3.0 s after the victory, 2-1
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_1_5");
    arvore->steps(10);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_2_1");
}

TEST_F(ChefeVapreiraoNaArena, ReleasingVaporInTheUpdraftStopsTheLift) {
    vencer_ritmo();
    arvore->steps(2);
    for (int gap : {1, 2}) {
        levar(LIVRE);
        ASSERT_TRUE(ate([&] { return chefe->indice == gap; }));
        levar(estacao(gap));
    }
    ASSERT_EQ(chefe->fase, Fase::ALIVIO);
    levar(ORIGEM.x);
    arvore->input().action_press("vapor");
    arvore->steps(10);
    EXPECT_LE(vezo->velocity.y, -210.0);
    arvore->input().action_release("vapor");
    arvore->steps(20);
    EXPECT_GT(vezo->velocity.y, -210.0) << "gravity again";
    EXPECT_EQ(vitorias, 0);
}

TEST_F(ChefeVapreiraoNaArena, AGapMoveRelightsTheColumnsSoAPlayerStayingInOneIsHitAgain) {
    vencer_ritmo();
    ASSERT_EQ(chefe->fase, Fase::PRESSAO);
    levar(LIVRE, 60);
    ASSERT_EQ(chefe->indice, 0);
    const int antes = golpes;
    auto segurar = [&] {
        vezo->set_global_position({estacao(2), CHAO});
        vezo->velocity = {0, 0};
    };
    ASSERT_TRUE(ate([&] {
        segurar();
        return golpes > antes;
    }, 5)) << "walking into the lit right column";
    ASSERT_TRUE(ate([&] {
        segurar();
        return chefe->indice == 1;
    }));
    EXPECT_TRUE(chefe->canos[2]->ativo);
    for (int i = 0; i < 3; ++i) {
        segurar();
        arvore->step();
    }
    EXPECT_EQ(golpes, antes + 2) << "lit anew around her";
    EXPECT_FALSE(chefe->valvulas[2]->girou) << "its pipe never went off";
}

TEST_F(ChefeVapreiraoNaArena, WithoutAPlayerInTheGroupTheVictorySkipsOnlyThePose) {
    ate_o_alivio();
    levar(ORIGEM.x);
    vezo->remove_from_group("vezo");
    arvore->input().action_press("vapor");
    ASSERT_TRUE(ate([&] { return vitorias > 0; }, 120));
    EXPECT_NE(vezo->estado, Vezo::Estado::VITORIA);
    EXPECT_NE(save_na_vitoria.find("\"1-5\""), std::string::npos);
    ASSERT_NE(mensagem(), nullptr);
    EXPECT_EQ(mensagem()->text, "Chefe vencido!");
}
TEST_F(ChefeVapreiraoNaArena, EndingTheRhythmAtTheMiddleValveLeavesHerInAColumnThatComesOn) {
    levar(LIVRE);
    ASSERT_TRUE(ate([&] { return !chefe->canos[0]->ativo; }));
    levar(estacao(0));
    levar(estacao(2));
    levar(LIVRE);
    ASSERT_TRUE(ate([&] { return !chefe->canos[1]->ativo; }));
    levar(LIVRE);
    ASSERT_EQ(golpes, 0);
    levar(estacao(1), 3);
    EXPECT_EQ(chefe->fase, Fase::PRESSAO);
    EXPECT_EQ(golpes, 1);
    EXPECT_FALSE(chefe->valvulas[1]->girou) << "reset, and its pipe is on";
    EXPECT_EQ(chefe->giradas, 0);
}
}  // namespace
