// The whole game in one replay, from a fresh save through the real screens.
// Under the debug build a frame costs a few milliseconds, so the run here
// plays only the committed routes of the first levels that fit in
// QUADROS_DO_PREFIXO frames (copied to a folder of its own; a level without
// a committed route fails the test) and must stop at the next level, saying
// that it has no route in that folder; the save then holds that
// prefix and the map, reopened on it, stands on the level where the run
// stopped. The whole game is replayed by ./testar from a release build
// (ensaio --jogo-inteiro). A broken route stops the run with the level and
// the frame named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ferramentas/piloto/jogo_inteiro.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "ferramentas/piloto/percurso.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/mapa_mundo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

const std::string PASTA_PERCURSOS = (fs::path(VAPREIRA_FONTE) / "testes" / "percursos").string();

class JogoInteiroTeste : public JogoPreparado<> {};

// About half a minute of the debug build.
constexpr long QUADROS_DO_PREFIXO = 6000;

TEST_F(JogoInteiroTeste, JogaOsPercursosDoRepositorioAteOPrimeiroQueFalta) {
    const fs::path rotas = pasta / "rotas";
    fs::create_directories(rotas);
    std::vector<std::string> prefixo;
    std::string falta;
    long quadros = 0;
    for (std::string_view v : Jogo::ORDEM_FASES) {
        const std::string arquivo = JogoInteiro::arquivo_do_percurso(PASTA_PERCURSOS, std::string(v));
        // Every level has its route committed: the prefix ends only where
        // the frames run out.
        ASSERT_FALSE(arquivo.empty()) << "no route committed for level " << v << " in " << PASTA_PERCURSOS;
        std::string texto, erro;
        Percurso percurso;
        ASSERT_TRUE(motor::read_text_file(arquivo, texto)) << arquivo;
        ASSERT_TRUE(Percurso::ler(texto, percurso, erro)) << arquivo << ": " << erro;
        if (quadros + percurso.limite() > QUADROS_DO_PREFIXO) {
            falta = std::string(v);
            break;
        }
        quadros += percurso.limite();
        fs::copy_file(arquivo, rotas / fs::path(arquivo).filename());
        prefixo.emplace_back(v);
    }
    ASSERT_FALSE(falta.empty());

    JogoInteiro::Resultado r = JogoInteiro(*arvore, rotas.string()).jogar();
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

// The levels ./testar looks for before it replays the whole game: every
// campaign level, then every star challenge, without a route for the whole
// run, in the order the run meets them. The run takes every crystal, so a
// level with crystals needs its all-crystals route; an arena or a challenge
// without crystals does with its exit route.
TEST_F(JogoInteiroTeste, ListaAsFasesSemPercurso) {
    const fs::path rotas = pasta / "rotas";
    fs::create_directories(rotas);
    const std::vector<std::string> todas{"1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "3-1", "3-2", "4-1", "4-2",
                                         "5-1", "6-1", "6-2", "7-1", "7-2", "8-1", "8-2", "E01", "E02", "E03", "E04",
                                         "E05", "E06", "E07", "E08", "E09", "E10", "E11", "E12", "E13"};
    EXPECT_EQ(JogoInteiro::fases_sem_percurso(rotas.string()), todas);
    EXPECT_EQ(JogoInteiro::fases_sem_percurso((rotas / "nenhuma").string()), todas);

    // 2-1 and E01 by their crystals and the arena 1-5 and the challenge E03
    // by their exits count; the exit routes of 1-1 and E02 do not (they have
    // crystals), nor another name, or a folder.
    for (const char* nome : {"1_1_saida.txt", "2_1_cristais.txt", "1_5_saida.txt", "E01_cristais.txt", "E02_saida.txt",
                             "E03_saida.txt", "3-1_saida.txt", "4_1.txt"})
        ASSERT_TRUE(motor::write_text_file_atomic((rotas / nome).string(), "# cena: x\n"));
    fs::create_directories(rotas / "5_1_cristais.txt");
    std::vector<std::string> faltam = todas;
    for (const char* feita : {"2-1", "1-5", "E01", "E03"})
        faltam.erase(std::remove(faltam.begin(), faltam.end(), feita), faltam.end());
    EXPECT_EQ(JogoInteiro::fases_sem_percurso(rotas.string()), faltam);

    // Exit routes everywhere: besides 2-1 and E01, only the arenas and the
    // three challenges without crystals are done.
    fs::remove(rotas / "5_1_cristais.txt");
    for (std::string nome : todas) {
        std::replace(nome.begin(), nome.end(), '-', '_');
        ASSERT_TRUE(motor::write_text_file_atomic((rotas / (nome + "_saida.txt")).string(), "# cena: x\n"));
    }
    const std::vector<std::string> com_cristais{"1-1", "1-2", "1-3", "1-4", "3-1", "4-1", "5-1", "6-1", "7-1",
                                                "8-1", "E02", "E04", "E05", "E07", "E08", "E10", "E11",
                                                "E12", "E13"};
    EXPECT_EQ(JogoInteiro::fases_sem_percurso(rotas.string()), com_cristais);

    for (std::string nome : com_cristais) {
        std::replace(nome.begin(), nome.end(), '-', '_');
        ASSERT_TRUE(motor::write_text_file_atomic((rotas / (nome + "_cristais.txt")).string(), "# cena: x\n"));
    }
    EXPECT_TRUE(JogoInteiro::fases_sem_percurso(rotas.string()).empty());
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
