// The whole-game run end to end on short stand-in levels: each of the 18
// campaign levels and the 13 challenges is replaced by a one-screen grid
// with the real level's crystal count (51 in the campaign), and each gets a
// route that walks to its exit. The run is the real one (a fresh save, the
// map, the story, every level in order, the game leading on, the ninth
// point, the hub, the suit, the save and its reload); only the levels are
// short, so the driver is checked here in seconds under the debug build. A
// stand-in with a crystal put out of reach stops the run naming the level,
// the crystal and the frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cenas/fases/cena_fase.hpp"
#include "ferramentas/piloto/jogo_inteiro.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/fase_desafio.hpp"
#include "scripts/jogo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// The crystals of each campaign level, as their grids hold them.
struct Curta {
    const char* id;
    int cristais;
};
const Curta CAMPANHA[] = {{"1-1", 5}, {"1-2", 5}, {"1-3", 5}, {"1-4", 5}, {"1-5", 0}, {"2-1", 5},
                          {"2-2", 0}, {"3-1", 5}, {"3-2", 0}, {"4-1", 5}, {"4-2", 0}, {"5-1", 5},
                          {"6-1", 4}, {"6-2", 0}, {"7-1", 3}, {"7-2", 0}, {"8-1", 4}, {"8-2", 0}};

// One screen: the start, `n` crystals on the floor, the exit. With
// `fora_do_alcance` the first crystal hangs ten rows above the floor, past
// any jump, instead.
std::string grade(int n, bool fora_do_alcance) {
    std::vector<std::string> linhas(16, std::string(28, '.'));
    linhas[14] = linhas[15] = std::string(28, '#');
    linhas[13][2] = 'N';
    for (int i = 0; i < n; ++i) linhas[13][5 + 2 * i] = 'C';
    if (fora_do_alcance && n > 0) {
        linhas[13][5] = '.';
        linhas[3][5] = 'C';
    }
    linhas[13][20] = 'S';
    std::string texto = "\n";
    for (const auto& l : linhas) texto += l + "\n";
    return texto;
}

class FaseCurta : public ConstrutorFase {
public:
    explicit FaseCurta(std::string g) : _grade(std::move(g)) {}
    void _ready() override {
        mapa = _grade;
        tileset = "praca_dia";
        parallax = {"telhados_cidade", "vegetacao"};
        ConstrutorFase::_ready();
    }

private:
    std::string _grade;
};

class DesafioCurto : public FaseDesafio {
public:
    explicit DesafioCurto(std::string id) : _id(std::move(id)) {}
    void _ready() override { _iniciar(grade(0, false), _id); }

private:
    std::string _id;
};

// Walks to the exit (with the challenges' mirrored controls, the left key);
// claims every crystal of the level. Each route names a seed of its own, so
// the run holds only when every level opens with its route's seed (a replay
// refuses a level opened with another), whether the map, the level before
// or the star world's hub opened it.
std::string percurso(const std::string& cena, int cristais, const char* andar, int semente) {
    std::string t = "# cena: " + cena + "\n# semente: " + std::to_string(semente) + "\n# espera: concluida\n";
    if (cristais > 0) {
        t += "# espera: cristais";
        for (int i = 0; i < cristais; ++i) t += " " + std::to_string(i);
        t += "\n";
    }
    return t + "# quadros: 400\n0q segurar " + andar + "\n";
}

std::string arquivo(std::string id) {
    for (char& c : id)
        if (c == '-') c = '_';
    return id + "_saida.txt";
}

struct Caso {
    const char* nome;
    const char* quebrada;  // the level whose first crystal is out of reach, or ""
};

class JogoCurto : public JogoPreparado<testing::TestWithParam<Caso>> {
protected:
    void SetUp() override {
        JogoPreparado::SetUp();
        rotas = pasta / "rotas";
        fs::create_directories(rotas);
        const std::string quebrada = GetParam().quebrada;
        int semente = 100;
        for (const Curta& f : CAMPANHA) {
            const std::string g = grade(f.cristais, quebrada == f.id);
            cenas::registrar_fase(f.id, [g] { return std::make_unique<FaseCurta>(g); });
            ASSERT_TRUE(motor::write_text_file_atomic(
                (rotas / arquivo(f.id)).string(),
                percurso(ConstrutorFase::caminho_da_fase(f.id), f.cristais, "mover_direita", ++semente)));
        }
        for (int i = 1; i <= 13; ++i) {
            char id[4];
            std::snprintf(id, sizeof id, "E%02d", i);
            const std::string s(id);
            cenas::registrar_fase(s, [s] { return std::make_unique<DesafioCurto>(s); });
            ASSERT_TRUE(motor::write_text_file_atomic((rotas / arquivo(s)).string(),
                                                      percurso("cenas/fases/fase_" + s, 0, "mover_esquerda", ++semente)));
        }
    }
    fs::path rotas;
};

TEST_P(JogoCurto, DoSaveNovoAoTraje) {
    const std::string quebrada = GetParam().quebrada;
    JogoInteiro::Resultado r = JogoInteiro(*arvore, rotas.string()).jogar();
    std::vector<std::string> esperadas;
    for (const Curta& f : CAMPANHA) {
        if (quebrada == f.id) break;
        esperadas.emplace_back(f.id);
    }
    if (quebrada.empty())
        for (const char* e : {"E01", "E02", "E03", "E04", "E05", "E06", "E07", "E08", "E09", "E10", "E11", "E12", "E13"})
            esperadas.emplace_back(e);
    EXPECT_EQ(r.vencidas, esperadas) << r.mensagem;
    EXPECT_GT(r.segundos, 0.0);

    if (quebrada.empty()) {
        ASSERT_TRUE(r.ok) << r.mensagem;
        EXPECT_THAT(r.mensagem, HasSubstr("31 levels and challenges won, the suit earned")) << r.mensagem;
        std::string texto;
        ASSERT_TRUE(motor::read_text_file(Jogo::caminho_save(), texto));
        const nlohmann::json save = nlohmann::json::parse(texto);
        EXPECT_EQ(save["fases_concluidas"].size(), 18u);
        EXPECT_EQ(save["estrelas_vencidas"].size(), 13u);
        EXPECT_EQ(save["traje_aguadeira"], true);
        EXPECT_EQ(save["cristais"]["7-1"], nlohmann::json({true, true, true, false, false}));
        return;
    }
    // The stand-in of 6-1 holds 4 crystals; the first hangs out of reach.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fase, quebrada);
    EXPECT_EQ(r.percurso, "6_1_saida.txt");
    // She reaches the exit at the route's frame 148, 3714 frames into the run.
    EXPECT_EQ(r.quadro_no_percurso, 148);
    EXPECT_EQ(r.quadros, 3714);
    EXPECT_THAT(r.mensagem, HasSubstr("6-1: run frame 3714 (frame 148 of 6_1_saida.txt)")) << r.mensagem;
    EXPECT_THAT(r.mensagem, HasSubstr("crystal 0 not taken by frame 148")) << r.mensagem;
}

const Caso CASOS[] = {{"Inteiro", ""}, {"CristalForaDoAlcance", "6-1"}};

INSTANTIATE_TEST_SUITE_P(JogoInteiro, JogoCurto, testing::ValuesIn(CASOS),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
