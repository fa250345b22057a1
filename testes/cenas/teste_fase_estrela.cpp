// The star level E as its scene path opens it: its pieces on the star tile
// set, no mirror, its crystal ledge over the trampoline, and an exit that
// completes "E" and leads back to the world map.
#include <gtest/gtest.h>

#include <algorithm>

#include "motor/core/input.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/camera.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/corrente_agua.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/itens/plataforma_flutuante.hpp"
#include "scripts/itens/trampolim.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

// Opens the level anew for each test and keeps raw pointers to it and to its player. They hold
// only as long as that scene is the current one, so a test that changes the scene has to set both
// again before using them.
class FaseEstrela : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
        // A fatal assertion in SetUp keeps the test body from running, so the tests may use fase
        // and vezo without checking them.
        ASSERT_TRUE(arvore->change_scene_now("cenas/fases/fase_E"));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
        ASSERT_TRUE(fase->vezo);
        vezo = fase->vezo.get();
    }
    motor::Input& entrada() { return arvore->input(); }

    ConstrutorFase* fase = nullptr;
    Vezo* vezo = nullptr;
};

}  // namespace

TEST_F(FaseEstrela, BuildsItsPiecesUnmirroredUnderTheStarrySky) {
    EXPECT_EQ(fase->_nome_da_fase(), "E");
    EXPECT_EQ(fase->tileset, "estrela");
    EXPECT_EQ(fase->_ordem_do_fundo(), (std::vector<std::string>{"ceu_estrelado", "serra_anelar", "planalto_crateras"}));
    EXPECT_FALSE(fase->espelhada);
    EXPECT_FALSE(fase->sem_checkpoint);
    EXPECT_TRUE(fase->desafio_id.empty());
    EXPECT_FALSE(Jogo::instancia()->espelhado);
    EXPECT_EQ(vezo->global_position(), CF::base_da_celula(5, 13));
    EXPECT_EQ(contar<Gota>(), 279);
    EXPECT_EQ(contar<Cristal>(), 3);
    EXPECT_EQ(contar<PlataformaFlutuante>(), 6);
    EXPECT_EQ(contar<Vagonete>(), 2);
    EXPECT_EQ(contar<Capanga>(), 1);
    EXPECT_EQ(contar<CorrenteAgua>(), 1);
    EXPECT_EQ(contar<Trampolim>(), 1);
    EXPECT_EQ(contar<Fonte>(), 1);
    arvore->steps(30);
    EXPECT_TRUE(vezo->is_on_floor());
    auto* camera = dynamic_cast<motor::Camera*>(vezo->get_node("Camera"));
    ASSERT_NE(camera, nullptr);
    // 2400 columns of 16 px; the 256 below is 16 rows.
    EXPECT_EQ(camera->limit_right, 38400);
    EXPECT_EQ(camera->limit_bottom, 256);
}

TEST_F(FaseEstrela, TheTrampolineThrowsHerOnlyAgainstTheLedgesUnderside) {
    // standing on the trampoline under the ledge's third column
    vezo->set_global_position(CF::base_da_celula(700, 13));
    double mais_alto = 1e9;
    int lancamentos = 0;
    double vy_antes = 0.0;
    for (int i = 0; i < 180; ++i) {
        arvore->step();
        mais_alto = std::min(mais_alto, vezo->global_position().y);
        // Counts the step in which her upward speed passes 400 px/s, not every step above it: vy
        // going 0, -500, -480 is one launch. She must slow down to -400 or less speed before
        // another can count, so vy_antes is updated after the test.
        if (vezo->velocity.y < -400.0 && vy_antes >= -400.0) ++lancamentos;
        vy_antes = vezo->velocity.y;
    }
    // her head (34 px above her feet) stops at the ledge's underside, y 128
    EXPECT_GE(mais_alto - 34.0, 127.0);
    // Together with the line above, the highest point of her feet lies between y 161 and 174: up
    // at the ledge, and more than 50 px off the ground.
    EXPECT_LT(mais_alto, 224.0 - 50.0);
    EXPECT_GE(lancamentos, 2) << "thrown again each time she falls back";
}

// From beside the ledge a jump and a steam burst land her on top, where she
// takes crystal 0; without water the same presses leave her below.
TEST_F(FaseEstrela, TheLedgeIsClimbedByAJumpAndASteamBurst) {
    // The crystals are read from Jogo and not from the scene, so the run without water, which must
    // find crystal 0 untaken, goes before the run that takes it.
    for (bool com_agua : {false, true}) {
        SCOPED_TRACE(com_agua ? "with water" : "without water");
        ASSERT_TRUE(arvore->change_scene_now("cenas/fases/fase_E"));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        vezo = fase->vezo.get();
        // The ledge's third column is 700, so it begins at 698; from 695 she has open air above
        // her and the ledge to her right.
        vezo->set_global_position(CF::base_da_celula(695, 13));
        arvore->steps(10);
        if (com_agua) vezo->encher(Vezo::Agua::SULFUROSA);
        double mais_alto = 1e9;
        auto passos = [&](int n) {
            for (int i = 0; i < n; ++i) {
                arvore->step();
                mais_alto = std::min(mais_alto, vezo->global_position().y);
            }
        };
        entrada().action_press("pular");
        passos(12);  // 0.2 s into the jump
        // Steam and direction are pressed together while the jump is still held, so the burst adds
        // to the height already gained. Steam is released after one step; the rest of the second
        // carries her sideways.
        entrada().action_press("vapor");
        entrada().action_press("mover_direita");
        passos(1);
        entrada().action_release("vapor");
        passos(47);
        entrada().action_release("mover_direita");
        entrada().action_release("pular");
        passos(30);
        const auto& c = Jogo::instancia()->cristais;
        // count comes first because at() throws when Jogo has no entry for E, as may be the case
        // before a crystal is taken.
        const bool pego = c.count("E") && c.at("E")[0];
        if (com_agua) {
            EXPECT_TRUE(pego);
            EXPECT_EQ(vezo->global_position().y, 96.0) << "standing on the ledge's top";
        } else {
            EXPECT_FALSE(pego);
            EXPECT_GT(mais_alto, 128.0) << "her feet never rise past the ledge's underside";
        }
    }
}

TEST_F(FaseEstrela, TheExitCompletesEAndOpensTheWorldMap) {
    vezo->set_global_position(CF::base_da_celula(2392, 12));
    arvore->steps(3);
    EXPECT_TRUE(fase->_concluida);
    Jogo* jogo = Jogo::instancia();
    EXPECT_EQ(jogo->fases_concluidas, (std::vector<std::string>{"E"}));
    EXPECT_TRUE(jogo->estrelas_vencidas.empty());
    ASSERT_FALSE(fase->_mensagens_mostradas().empty());
    EXPECT_EQ(fase->_mensagens_mostradas().back(), "Fase E concluída!");
    // With the 3 steps above this makes 158, about 2.6 s after she was put at the exit. The map
    // has replaced the level by then, so fase must not be used below.
    arvore->steps(155);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/mapa_mundo");
}
