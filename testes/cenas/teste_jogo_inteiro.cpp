// The whole game in one replay, from a fresh save through the real screens.
// The committed routes do not cover the campaign yet, so the run here plays
// the longest prefix that has routes and must stop at the first level that
// has none, saying so; the save then holds that prefix and the map, reopened
// on it, stands on the level where the run stopped. A broken route stops the
// run with the level and the frame named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ferramentas/piloto/jogo_inteiro.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/mapa_mundo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

const std::string PASTA_PERCURSOS = (fs::path(VAPREIRA_FONTE) / "testes" / "percursos").string();

class JogoInteiroTeste : public JogoPreparado<> {};

TEST_F(JogoInteiroTeste, JogaOsPercursosDoRepositorioAteOPrimeiroQueFalta) {
    std::vector<std::string> prefixo;
    std::string falta;
    for (std::string_view v : Jogo::ORDEM_FASES) {
        if (JogoInteiro::arquivo_do_percurso(PASTA_PERCURSOS, std::string(v)).empty()) {
            falta = std::string(v);
            break;
        }
        prefixo.emplace_back(v);
    }
    ASSERT_FALSE(falta.empty()) << "every campaign level has a route: this test should now expect the star world";

    JogoInteiro::Resultado r = JogoInteiro(*arvore, PASTA_PERCURSOS).jogar();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fase, falta) << r.mensagem;
    EXPECT_THAT(r.mensagem, HasSubstr("no route committed for level " + falta)) << r.mensagem;
    EXPECT_EQ(r.vencidas, prefixo) << r.mensagem;
    // It got there by the game's own screens: the level is open.
    EXPECT_EQ(arvore->current_scene_path(), ConstrutorFase::caminho_da_fase(falta));
    EXPECT_GT(r.quadros, 0);

    // The save holds the prefix, and the map reopened on it offers the level
    // where the run stopped.
    nlohmann::json save = nlohmann::json::object();
    std::string texto;
    if (motor::read_text_file(Jogo::caminho_save(), texto)) save = nlohmann::json::parse(texto);
    EXPECT_EQ(save.value("fases_concluidas", std::vector<std::string>{}), prefixo);

    arvore.reset();
    arvore = std::make_unique<motor::SceneTree>();
    cenas::preparar(*arvore);
    ASSERT_TRUE(arvore->change_scene_now(MapaMundo::CENA_MAPA));
    arvore->step();
    auto* mapa = dynamic_cast<MapaMundo*>(arvore->current_scene());
    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(MapaMundo::MUNDOS[mapa->_indice].fases[mapa->_fase].id, falta);
}

struct Quebrado {
    const char* nome;
    const char* percurso;     // the route file 1_1_saida.txt, cut short
    long quadro;              // the route's frame where the run stops
    const char* esperado[2];  // parts of the failure message
};

class PercursoQuebrado : public JogoPreparado<testing::TestWithParam<Quebrado>> {};

TEST_P(PercursoQuebrado, ParaNaFaseENoQuadro) {
    const Quebrado& q = GetParam();
    const fs::path rotas = pasta / "rotas";
    fs::create_directories(rotas);
    ASSERT_TRUE(motor::write_text_file_atomic((rotas / "1_1_saida.txt").string(), q.percurso));

    JogoInteiro::Resultado r = JogoInteiro(*arvore, rotas.string()).jogar();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fase, "1-1");
    EXPECT_TRUE(r.vencidas.empty());
    for (const char* parte : q.esperado) EXPECT_THAT(r.mensagem, HasSubstr(parte));
    // The map and the story took frames before the level opened.
    EXPECT_GT(r.quadros, q.quadro);
}

const Quebrado QUEBRADOS[] = {
    {"SemChegarASaida",
     "# cena: cenas/fases/fase_1_1\n# espera: concluida\n# quadros: 120\n0q segurar mover_direita\n", 120,
     {"(frame 120 of 1_1_saida.txt)", "the level was not completed by the last frame, 120"}},
    {"SemOCristal", "# cena: cenas/fases/fase_1_1\n# espera: cristais 0\n# quadros: 120\n0q segurar agachar\n", 120,
     {"(frame 120 of 1_1_saida.txt)", "crystal 0 not taken by frame 120"}},
    // Left from the start is off the level's edge, into the fall.
    {"NaQueda", "# cena: cenas/fases/fase_1_1\n# espera: concluida\n# quadros: 120\n0q segurar mover_esquerda\n", 76,
     {"(frame 76 of 1_1_saida.txt)", "the player died at frame 76"}},
};

INSTANTIATE_TEST_SUITE_P(JogoInteiro, PercursoQuebrado, testing::ValuesIn(QUEBRADOS),
                         [](const testing::TestParamInfo<Quebrado>& i) { return std::string(i.param.nome); });

}  // namespace
