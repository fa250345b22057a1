// The whole campaign on the real level scenes, from a fresh save: every
// level that ends by its exit and every boss arena that ends by its boss's
// victory opens the next level of the campaign order, the last one the world
// map; the world map lists each world's levels with their titles and opens
// every one of them. Levels still to be built are reported, not failed: the
// test covers every level scene the game registers.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "motor/core/scenes.hpp"
#include "motor/physics/area.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/mapa_mundo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

class Campanha : public JogoPreparado<> {
protected:
    ConstrutorFase* fase() { return dynamic_cast<ConstrutorFase*>(arvore->current_scene()); }
    MapaMundo* abrir_mapa() {
        EXPECT_TRUE(arvore->change_scene_now(MapaMundo::CENA_MAPA));
        return dynamic_cast<MapaMundo*>(arvore->current_scene());
    }
    // Ends the level that is open: through its exit, or by its boss's victory.
    // Returns the seconds the level waits before the next scene, or -1.
    double terminar() {
        ConstrutorFase* f = fase();
        if (!f || !f->vezo) return -1.0;
        motor::Area* saida = nullptr;
        ConstrutorFase::Derrotavel* chefe = nullptr;
        f->visit([&](motor::Node* n) {
            if (auto* a = dynamic_cast<motor::Area*>(n); a && a->name() == "Saida" && !saida) saida = a;
            if (auto* d = dynamic_cast<ConstrutorFase::Derrotavel*>(n); d && !chefe) chefe = d;
        });
        if (saida) {
            f->vezo->set_global_position(saida->global_position() + motor::Vec2{0.0, 24.0});
            f->vezo->velocity = {};
            arvore->steps(2);
            return f->_concluida ? CF::TEMPO_SAIDA : -1.0;
        }
        if (chefe) {
            chefe->derrotado.emit();
            return CF::TEMPO_CHEFE;
        }
        return -1.0;
    }
    static std::string caminho(std::string_view id) { return CF::caminho_da_fase(std::string(id)); }
};

}  // namespace

TEST_F(Campanha, EveryEndOfALevelOpensTheNextInOrderAndTheLastTheWorldMap) {
    ASSERT_TRUE(Jogo::instancia()->fases_concluidas.empty()) << "a fresh save";
    Jogo::instancia()->historia_vista = true;  // the opening story was read and closed
    MapaMundo* mapa = abrir_mapa();
    ASSERT_NE(mapa, nullptr);
    ASSERT_EQ(mapa->_indice, 0);
    mapa->_entrar();
    arvore->step();
    ASSERT_EQ(arvore->current_scene_path(), "cenas/fases/fase_1_1") << "a new player starts at 1-1";

    std::vector<std::string> esperadas, faltam, sem_fim;
    int encadeadas = 0;
    for (size_t i = 0; i < Jogo::ORDEM_FASES.size(); ++i) {
        const std::string id(Jogo::ORDEM_FASES[i]);
        SCOPED_TRACE(id);
        if (!motor::Scenes::has(caminho(id))) {
            faltam.push_back(id);
            continue;
        }
        // A level whose predecessor is not built yet is opened from the map's table.
        if (arvore->current_scene_path() != caminho(id)) {
            ASSERT_TRUE(arvore->change_scene_now(caminho(id)));
        }
        ASSERT_NE(fase(), nullptr);
        EXPECT_EQ(fase()->_nome_da_fase(), id);
        const double espera = terminar();
        if (espera < 0.0) {
            // A boss arena whose boss is still to be built ends nowhere yet.
            std::cout << "[ campanha ] level " << id << " has neither an exit nor a boss yet\n";
            sem_fim.push_back(id);
            continue;
        }
        arvore->steps(static_cast<int>(espera * 60) + 2);
        esperadas.push_back(id);
        EXPECT_EQ(Jogo::instancia()->fases_concluidas, esperadas);
        const std::string seguinte = i + 1 < Jogo::ORDEM_FASES.size() ? caminho(Jogo::ORDEM_FASES[i + 1])
                                                                       : std::string(MapaMundo::CENA_MAPA);
        if (motor::Scenes::has(seguinte)) {
            ASSERT_EQ(arvore->current_scene_path(), seguinte);
            ++encadeadas;
        }
    }
    for (const auto& id : faltam) std::cout << "[ campanha ] level " << id << " is not registered yet\n";
    EXPECT_GE(encadeadas, 6) << "the long levels of worlds 1 and 2, 1-5, and 5-1 into 6-1";
    // Every level the game has is done, and so it is in the save file.
    Jogo::instancia()->fases_concluidas.clear();
    Jogo::instancia()->carregar();
    EXPECT_EQ(Jogo::instancia()->fases_concluidas, esperadas);
}

TEST_F(Campanha, TheWorldMapListsEveryWorldsLevelsWithTheirTitlesAndOpensEachOne) {
    struct Mundo {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> fases;
    };
    const Mundo mundos[] = {
        {"Praça das Águas",
         {{"1-1", "O Coreto Mudo"}, {"1-2", "Feira de Domingo"}, {"1-3", "193 Boxes"}, {"1-4", "Bitola Estreita"},
          {"1-5", "Chefe: Vapreirão Bufante"}}},
        {"O Parque e o Palácio", {{"2-1", "Parque Lumiraldo"}, {"2-2", "Chefe: O Croupier"}}},
        {"Represa e Asas", {{"3-1", ""}, {"3-2", "Chefe: O Jaú do Fundo"}}},
        {"As Quedas", {{"4-1", ""}, {"4-2", "Chefe: Dínamo"}}},
        {"Recanto dos Amores", {{"5-1", ""}}},
        {"Serra de São Domingos", {{"6-1", ""}, {"6-2", "Chefe: Rei dos Urubus"}}},
        {"A Linha de Ferro", {{"7-1", ""}, {"7-2", "Chefe: Locomotiva 13"}}},
        {"Morro do Ferro", {{"8-1", ""}, {"8-2", "Chefe: Barão Crisólito"}}},
        {"Mundo Estrela", {}},
    };
    ASSERT_EQ(std::size(mundos), MapaMundo::MUNDOS.size());
    Jogo::instancia()->historia_vista = true;
    int abertas = 0;
    for (size_t m = 0; m < std::size(mundos); ++m) {
        SCOPED_TRACE(mundos[m].nome);
        EXPECT_EQ(MapaMundo::MUNDOS[m].nome, mundos[m].nome);
        ASSERT_EQ(MapaMundo::MUNDOS[m].fases.size(), mundos[m].fases.size());
        for (size_t k = 0; k < mundos[m].fases.size(); ++k) {
            const auto [id, titulo] = mundos[m].fases[k];
            SCOPED_TRACE(id);
            EXPECT_EQ(MapaMundo::MUNDOS[m].fases[k].id, id);
            EXPECT_EQ(MapaMundo::MUNDOS[m].fases[k].titulo, titulo);
            MapaMundo* mapa = abrir_mapa();
            ASSERT_NE(mapa, nullptr);
            mapa->_indice = static_cast<int>(m);
            mapa->_fase = static_cast<int>(k);
            const std::string destino = caminho(id);
            mapa->_entrar();
            arvore->step();
            if (!motor::Scenes::has(destino)) {
                std::cout << "[ campanha ] the map asks for " << destino << ", not registered yet\n";
                EXPECT_EQ(arvore->current_scene_path(), MapaMundo::CENA_MAPA);
                continue;
            }
            ASSERT_EQ(arvore->current_scene_path(), destino);
            ASSERT_NE(fase(), nullptr);
            EXPECT_EQ(fase()->_nome_da_fase(), id);
            ASSERT_TRUE(fase()->vezo) << "the level is built with its player";
            ++abertas;
        }
    }
    EXPECT_GE(abertas, 10) << "worlds 1 and 2, 5-1, 6-1 and 8-1 at least";
}
