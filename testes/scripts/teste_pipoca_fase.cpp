// Pipoca in a level: the trigger `M` on a small grid, and level 1-1, whose
// six levers only she pulls and whose 36 gates they open.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/companheiros/pipoca.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/portao.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;
using motor::Vec2;

namespace {

// The small grid gets a level id of its own: the real levels stay as they are.
constexpr const char* FASE_TESTE = "9-7";

class PipocaNaFase : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
    }
    void abrir(const std::string& id) {
        ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(id)));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
        vezo = fase->vezo.get();
        ASSERT_NE(vezo, nullptr);
    }
    template <typename T>
    std::vector<T*> pecas() {
        std::vector<T*> out;
        fase->visit([&](motor::Node* n) {
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        });
        return out;
    }
    std::vector<motor::Area*> gatilhos() {
        std::vector<motor::Area*> out;
        for (auto* a : pecas<motor::Area>())
            if (a->name() == Pipoca::NOME_GATILHO) out.push_back(a);
        return out;
    }
    Pipoca* pipoca() const { return dynamic_cast<Pipoca*>(vezo->find_child(Pipoca::NOME)); }
    int pipocas() {
        int n = 0;
        vezo->visit([&](motor::Node* no) { n += dynamic_cast<Pipoca*>(no) != nullptr; });
        return n;
    }
    // Puts the player at p, still, and runs a few steps.
    void levar(Vec2 p, int passos = 2) {
        vezo->position = p;
        vezo->velocity = {};
        arvore->steps(passos);
    }
    void mandar() {
        arvore->input().action_press(Pipoca::ACAO);
        arvore->step();
        arvore->input().action_release(Pipoca::ACAO);
    }
    template <typename F>
    int ate(F cond, int max) {
        for (int i = 1; i <= max; ++i) {
            arvore->step();
            if (cond()) return i;
        }
        return -1;
    }

    ConstrutorFase* fase = nullptr;
    Vezo* vezo = nullptr;
};

TEST_F(PipocaNaFase, TheTriggerIsA16By48AreaOnItsCellAndGivesPipocaOnce) {
    FaseTeste::registrar(FASE_TESTE, "pipoca");
    abrir(FASE_TESTE);
    auto g = gatilhos();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0]->position, CF::centro_da_celula(6, 13));
    EXPECT_EQ(g[1]->position, CF::centro_da_celula(11, 13));
    EXPECT_EQ(g[0]->collision_mask, 2u);
    EXPECT_EQ(g[0]->find_child("Visual"), nullptr) << "no picture";
    EXPECT_EQ(pipoca(), nullptr);

    // Walking right from the start, she meets the first trigger.
    arvore->input().action_press("mover_direita");
    ASSERT_GT(ate([&] { return pipoca() != nullptr; }, 120), 0);
    EXPECT_LT(vezo->position.x, 6 * 16 + 16);
    Pipoca* p = pipoca();
    EXPECT_EQ(p->estado, Pipoca::Estado::OMBRO);
    EXPECT_EQ(p->position, Pipoca::OMBRO);
    ASSERT_NE(p->visual(), nullptr);
    EXPECT_EQ(p->visual()->frames->animation_names().size(), 4u);
    arvore->step();
    EXPECT_EQ(gatilhos().size(), 1u) << "the trigger that gave her is gone";

    // The second trigger lets a player who has her pass and stays.
    ate([&] { return vezo->position.x > 12 * 16 + 16; }, 120);
    arvore->step();
    EXPECT_EQ(pipocas(), 1);
    EXPECT_EQ(gatilhos().size(), 1u);

    // The gate stops her under the lever; Pipoca opens it and on she goes.
    ate([&] { return vezo->is_on_wall(); }, 240);
    arvore->input().action_release("mover_direita");
    arvore->steps(2);
    EXPECT_LT(vezo->position.x, 18 * 16.0);
    EXPECT_EQ(p->visual()->get_animation(), "mirando");
    mandar();
    auto portoes = pecas<Portao>();
    ASSERT_EQ(portoes.size(), 1u);
    motor::Handle<Portao> portao(portoes[0]);
    ASSERT_GT(ate([&] { return !portao; }, 120), 0);
    EXPECT_TRUE(pecas<Alavanca>()[0]->puxada);
    arvore->input().action_press("mover_direita");
    arvore->steps(60);
    EXPECT_GT(vezo->position.x, 19 * 16.0);
}

TEST_F(PipocaNaFase, AReloadedLevelStartsWithoutHerAndWithItsTriggerBack) {
    FaseTeste::registrar(FASE_TESTE, "pipoca");
    abrir(FASE_TESTE);
    levar(CF::base_da_celula(6, 13));
    ASSERT_NE(pipoca(), nullptr);
    arvore->reload_current_scene();
    arvore->step();
    fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr);
    vezo = fase->vezo.get();
    ASSERT_NE(vezo, nullptr);
    EXPECT_EQ(pipoca(), nullptr);
    EXPECT_EQ(gatilhos().size(), 2u);
}

TEST_F(PipocaNaFase, Level1_1SixLeversPulledByPipocaOpenTheirThirtySixGates) {
    abrir("1-1");
    auto alavancas = pecas<Alavanca>();
    ASSERT_EQ(alavancas.size(), 6u);
    ASSERT_EQ(pecas<Portao>().size(), 36u);
    ASSERT_EQ(gatilhos().size(), 1u);
    EXPECT_EQ(gatilhos()[0]->position, CF::centro_da_celula(918, 13));

    // Before the trigger the player cannot pull the first lever.
    levar(CF::base_da_celula(954, 13), 10);
    arvore->input().action_press(Pipoca::ACAO);
    arvore->steps(30);
    arvore->input().action_release(Pipoca::ACAO);
    for (auto* a : alavancas) EXPECT_FALSE(a->puxada);

    levar(CF::base_da_celula(918, 13), 10);
    ASSERT_NE(pipoca(), nullptr);

    // Where the player stands for each lever: on the ground against each
    // gate wall, on the high bridge left of each trapdoor.
    struct Posto {
        int coluna, linha;     // the player's cell
        int alavanca_x;        // the lever's column
        int portoes;           // gates of its group
    } postos[] = {{957, 13, 960, 9}, {1057, 13, 1060, 9}, {1157, 13, 1164, 9},
                  {1585, 5, 1589, 3}, {1635, 5, 1639, 3},  {1685, 5, 1689, 3}};
    size_t abertos = 0;
    for (const auto& posto : postos) {
        SCOPED_TRACE(posto.alavanca_x);
        levar(CF::base_da_celula(posto.coluna, posto.linha), 10);
        ASSERT_TRUE(vezo->is_on_floor());
        Pipoca* p = pipoca();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->visual()->get_animation(), "mirando");
        mandar();
        ASSERT_NE(p->alvo(), nullptr);
        EXPECT_EQ(int(p->alvo()->position.x) / 16, posto.alavanca_x);
        ASSERT_GT(ate([&] { return p->estado == Pipoca::Estado::OMBRO; }, 180), 0);
        arvore->steps(20);  // the gates fade out and go
        abertos += posto.portoes;
        EXPECT_EQ(pecas<Portao>().size(), 36u - abertos);
    }
    for (auto* a : pecas<Alavanca>()) EXPECT_TRUE(a->puxada);
    EXPECT_TRUE(pecas<Portao>().empty());
}

TEST_F(PipocaNaFase, Level1_1RestartedAtTheCheckpointThePlayerMeetsTheTriggerAgain) {
    ASSERT_NE(Jogo::instancia(), nullptr);
    Jogo::instancia()->definir_checkpoint(CF::centro_da_celula(907, 11));
    abrir("1-1");
    EXPECT_EQ(vezo->position, CF::centro_da_celula(907, 11));
    EXPECT_EQ(pipoca(), nullptr);
    arvore->input().action_press("mover_direita");
    ASSERT_GT(ate([&] { return pipoca() != nullptr; }, 300), 0);
    EXPECT_NEAR(vezo->position.x, CF::centro_da_celula(918, 13).x, 16.0);
    EXPECT_TRUE(gatilhos().empty() || gatilhos()[0]->is_queued_for_deletion());
}

}  // namespace
