// The 8-2 boss in its arena: the valves under the pipe rotation, the wagons
// in his steam suit, the escape from the magma, and the whole fight played
// with the real controls through its three phases to the world map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motor/render/sprite.hpp"
#include "scripts/chefes/barao_crisolito.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "scripts/itens/vagao.hpp"
#include "testes/scripts/arena_chefe.hpp"

using motor::Vec2;
using Fase = BaraoCrisolito::Fase;

namespace {

std::string textura(motor::Node* n) {
    auto* s = dynamic_cast<motor::Sprite*>(n);
    return s && s->texture ? s->texture->path() : "";
}

class BaraoNaArena : public ArenaDeChefe<BaraoCrisolito> {
protected:
    BaraoNaArena() : ArenaDeChefe("8-2") {}

    static double estacao(int i) { return 728.0 + (i - 1) * 352.0; }
    Vagao* vagao(int i) { return chefe->vagoes[i].get(); }
    int acesos() const {
        int n = 0;
        for (const auto& c : chefe->canos) n += c.get() && c->ativo ? 1 : 0;
        return n;
    }
    // Column i stays dark for at least `margem` more seconds.
    bool coluna_livre(int i, double margem) const {
        if (chefe->indice == i) return false;
        const bool proximo = (chefe->indice + 1) % 3 == i;
        return !proximo || chefe->tempo_fase + margem < 2.5;
    }

    // The valves, left to right, each stepped on once its pipe is dark.
    void girar_as_valvulas() {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(andar_ate(estacao(i) - 36.0));
            ASSERT_TRUE(ate([&] { return coluna_livre(i, 1.5); }));
            ASSERT_TRUE(andar_ate(estacao(i)));
            ASSERT_TRUE(ate([&] { return chefe->valvulas.size() < 3 || chefe->valvulas[i]->girou; }, 5));
        }
        ASSERT_EQ(chefe->fase, Fase::TRAJE);
    }
    // The wagons, right to left: each coupled where she stands clear of the
    // middle column, which she crosses only while it is dark.
    void engatar_os_vagoes() {
        ASSERT_TRUE(subir_no_vagao(chefe->vagoes, vagao(2), 30.0));
        ASSERT_TRUE(engatar(vagao(2)));
        ASSERT_TRUE(subir_no_vagao(chefe->vagoes, vagao(1), 40.0));
        ASSERT_TRUE(engatar(vagao(1)));
        ASSERT_TRUE(ate([&] { return coluna_livre(1, 1.8); }));
        ASSERT_TRUE(subir_no_vagao(chefe->vagoes, vagao(0), -30.0));
        ASSERT_TRUE(engatar(vagao(0)));
        ASSERT_TRUE(ate([&] { return chefe->fase == Fase::VAPREIRA; }, 2));
    }

    std::vector<int> trocas;
};

}  // namespace

TEST_F(BaraoNaArena, BuildsHisBodyThreePipesAndThreeValvesWithTheLeftPipeOn) {
    EXPECT_EQ(chefe->global_position(), Vec2(728.0, 232.0));
    auto* corpo = dynamic_cast<motor::Sprite*>(chefe->find_child("Corpo"));
    ASSERT_NE(corpo, nullptr);
    EXPECT_EQ(textura(corpo), "arte/personagens/npc_barao_crisolito.png");
    // Hung from its top-left corner, in the normal draw order.
    EXPECT_EQ(corpo->global_position() + corpo->get_rect().position, Vec2(704.0, 188.0));
    EXPECT_EQ(corpo->z_index, 0);
    ASSERT_EQ(chefe->canos.size(), 3u);
    ASSERT_EQ(chefe->valvulas.size(), 3u);
    const double xs[] = {376.0, 728.0, 1080.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Cano* c = chefe->canos[i].get();
        ValvulaChefe* v = chefe->valvulas[i].get();
        ASSERT_TRUE(c && v);
        EXPECT_EQ(c->global_position(), Vec2(xs[i], 136.0));
        EXPECT_EQ(v->global_position(), Vec2(xs[i], 232.0));
        EXPECT_EQ(v->cano.get(), c);
        EXPECT_EQ(c->ativo, i == 0);
        EXPECT_EQ(textura(c->find_child("Visual")), "arte/chefe/cano.png");
        EXPECT_EQ(textura(v->find_child("Visual")), "arte/chefe/valvula_fechada.png");
    }
    EXPECT_EQ(chefe->fase, Fase::PERFURATRIZ);
    EXPECT_TRUE(chefe->vagoes.empty());
    EXPECT_EQ(chefe->magma.get(), nullptr);
}

TEST_F(BaraoNaArena, TheThirdValveDressesHimInTheSuitAndBringsThreeWagonsWhilePipesKeepTurning) {
    girar_as_valvulas();
    EXPECT_EQ(golpes, 0);
    EXPECT_EQ(textura(chefe->find_child("Corpo")), "arte/inimigos/barao_traje.png");
    EXPECT_TRUE(chefe->valvulas.empty());
    passo();
    int valvulas = 0;
    chefe->visit([&](motor::Node* n) { valvulas += dynamic_cast<ValvulaChefe*>(n) ? 1 : 0; });
    EXPECT_EQ(valvulas, 0);
    ASSERT_EQ(chefe->vagoes.size(), 3u);
    const double xs[] = {600.0, 728.0, 856.0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(vagao(i), nullptr);
        EXPECT_EQ(chefe->global_position() + vagao(i)->base(), Vec2(xs[i], 224.0)) << i;
        EXPECT_EQ(vagao(i)->amplitude, 24.0);
        EXPECT_EQ(vagao(i)->periodo, 3.4);
    }
    // The rotation goes on at its 2.5 s beat, one pipe lit at a time.
    ASSERT_EQ(chefe->canos.size(), 3u);
    int indice = chefe->indice;
    for (int i = 0; i < 400; ++i) {
        passo();
        ASSERT_EQ(acesos(), 1);
        if (chefe->indice != indice) trocas.push_back(quadro);
        indice = chefe->indice;
    }
    ASSERT_GE(trocas.size(), 2u);
    EXPECT_NEAR(trocas[1] - trocas[0], 150, 1);
    EXPECT_EQ(chefe->fase, Fase::TRAJE);
}

TEST_F(BaraoNaArena, TheWholeFightIsWonThroughItsThreePhasesAndTheWorldMapFollows) {
    // The lit pipe moves every 2.5 s from the first frame to the escape.
    int indice = 0, fim_traje = -1, inicio_fuga = -1;
    a_cada_passo = [&] {
        if (chefe->indice != indice) trocas.push_back(quadro);
        indice = chefe->indice;
        if (chefe->fase == Fase::TRAJE) fim_traje = quadro;
        if (chefe->fase == Fase::VAPREIRA && inicio_fuga < 0) inicio_fuga = quadro;
    };
    girar_as_valvulas();
    engatar_os_vagoes();
    a_cada_passo = {};
    EXPECT_EQ(golpes, 0);
    ASSERT_GE(trocas.size(), 4u);
    ASSERT_GT(fim_traje, 0);
    for (size_t i = 0; i < trocas.size(); ++i) EXPECT_NEAR(trocas[i], 150.0 * (i + 1), 1.0 + i) << i;
    EXPECT_GT(trocas.back() + 151, fim_traje) << "and stopped when the escape began";
    // The escape: wagons and pipes gone, the magma from the first open
    // column on, advancing at 34 px/s from the first step.
    ASSERT_NE(chefe->magma.get(), nullptr);
    ASSERT_GT(inicio_fuga, 0);
    EXPECT_EQ(chefe->magma->global_position().y, 232.0);
    EXPECT_NEAR(chefe->magma->global_position().x, 24.0 + 34.0 * (quadro - inicio_fuga) / 60.0, 1e-6);
    EXPECT_TRUE(chefe->canos.empty());
    EXPECT_TRUE(chefe->vagoes.empty());
    passo();
    int pecas = 0;
    chefe->visit([&](motor::Node* n) {
        pecas += dynamic_cast<Cano*>(n) || dynamic_cast<Vagao*>(n) || dynamic_cast<ValvulaChefe*>(n) ? 1 : 0;
    });
    EXPECT_EQ(pecas, 0);
    EXPECT_TRUE(chefe->magma->ativo) << "she is well to its right";
    // She runs ahead to the right wall's side and waits there.
    ASSERT_TRUE(andar_ate(1300.0));
    ASSERT_TRUE(ate([&] { return vitorias > 0; }, 1600));
    // Kept as the arena's route (see arena_chefe.hpp).
    gravar_percurso(
        "8_2_saida.txt",
        "O Barao Crisolito vencido: as tres valvulas, os tres vagoes e 25 s a frente do magma.");
    EXPECT_NEAR(quadro - inicio_fuga, 25 * 60, 2);
    EXPECT_EQ(golpes, 0);
    EXPECT_EQ(chefe->fase, Fase::VENCIDO);
    EXPECT_TRUE(chefe->vencido);
    EXPECT_EQ(vezo->estado, Vezo::Estado::VITORIA);
    // Marked and saved by the time "Chefe vencido!" shows.
    EXPECT_TRUE(concluida("8-2"));
    EXPECT_NE(save_na_vitoria.find("\"8-2\""), std::string::npos);
    EXPECT_EQ(mensagens_na_vitoria, 1u);
    ASSERT_NE(mensagem(), nullptr);
    EXPECT_EQ(mensagem()->text, "Chefe vencido!");
    // Of the fight's parts only the body stays, in the suit.
    passo();
    EXPECT_EQ(chefe->magma.get(), nullptr);
    int restantes = 0;
    chefe->visit([&](motor::Node* n) {
        restantes += dynamic_cast<MagmaSubindo*>(n) || dynamic_cast<Cano*>(n) || dynamic_cast<Vagao*>(n) ||
                             dynamic_cast<ValvulaChefe*>(n)
                         ? 1
                         : 0;
    });
    EXPECT_EQ(restantes, 0);
    EXPECT_EQ(textura(chefe->find_child("Corpo")), "arte/inimigos/barao_traje.png");
    // The last level: the world map follows 3.0 s later.
    EXPECT_EQ(fase->_proxima_cena(), "cenas/mapa_mundo");
    passos(170);
    EXPECT_EQ(vitorias, 1);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_8_2");
    passos(20);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/mapa_mundo");
}

TEST_F(BaraoNaArena, HitThreeTimesByTheLitPipesSheDiesAndTheFightStartsAgainAtTheValves) {
    // She follows the lit pipe: into its column each time it comes on.
    for (int golpe = 1; golpe <= 3; ++golpe) {
        ASSERT_TRUE(ate(
            [&] {
                vezo->set_global_position({estacao(chefe->indice), CHAO});
                vezo->velocity = {0, 0};
                return golpes >= golpe;
            },
            400))
            << golpe;
    }
    EXPECT_EQ(Jogo::instancia()->vidas, 0);
    const uint64_t antes = fase->id();
    passos(50);
    ASSERT_NE(arvore->current_scene()->id(), antes);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_8_2");
    pegar_cena();
    ASSERT_NE(chefe, nullptr);
    EXPECT_EQ(chefe->fase, Fase::PERFURATRIZ);
    EXPECT_EQ(chefe->giradas, 0);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
    EXPECT_FALSE(concluida("8-2"));
}

TEST_F(BaraoNaArena, CaughtByTheMagmaSheLosesALifeAtEachTouchAndDiesAtTheThird) {
    girar_as_valvulas();
    engatar_os_vagoes();
    ASSERT_EQ(golpes, 0);
    MagmaSubindo* magma = chefe->magma.get();
    ASSERT_NE(magma, nullptr);
    // She stands still; the wall comes on at 34 px/s and keeps coming.
    const double x0 = magma->global_position().x;
    passos(60);
    EXPECT_NEAR(magma->global_position().x - x0, 34.0, 1e-6);
    std::vector<double> onde;
    for (int golpe = 1; golpe <= 3; ++golpe) {
        ASSERT_TRUE(ate([&] { return golpes >= golpe; }, 1500)) << golpe;
        EXPECT_GT(x(), magma->global_position().x) << "thrown ahead of it";
        onde.push_back(magma->global_position().x);
    }
    EXPECT_LT(onde[0], onde[1]);
    EXPECT_EQ(vitorias, 0);
    const uint64_t antes = fase->id();
    passos(50);
    ASSERT_NE(arvore->current_scene()->id(), antes);
    pegar_cena();
    ASSERT_NE(chefe, nullptr);
    EXPECT_EQ(chefe->fase, Fase::PERFURATRIZ) << "the fight starts again at the valves";
    EXPECT_EQ(chefe->magma.get(), nullptr);
    EXPECT_FALSE(concluida("8-2"));
}
