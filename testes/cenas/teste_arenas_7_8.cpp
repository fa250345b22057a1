// The arenas 7-2 and 8-2 as the game opens them: the room of every boss
// arena, their tile sets and background layers, and their grids against the
// design and the grid checker.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "motor/core/scene_tree.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/parallax_layer.hpp"
#include "scripts/chefes/barao_crisolito.hpp"
#include "scripts/chefes/locomotiva_treze.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_1_5.hpp"
#include "scripts/mapas/mapa_7_2.hpp"
#include "scripts/mapas/mapa_8_2.hpp"
#include "scripts/verificador_grade.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

struct Arena {
    const char* id;
    const char* arquivo;
    // A pointer, because ARENAS is built during static initialisation, when a string defined in
    // another source file may not be constructed yet. The text is read only once a test runs.
    const std::string* mapa;
    char glifo;
    const char* tileset;
    std::vector<std::string> fundo;  // as drawn, back to front
};

const Arena ARENAS[] = {
    {"7-2", "mapa_7_2", &Mapa72::MAPA, '7', "trilhos_ferrovia", {"serra_anelar", "estacao_velha", "acampamento"}},
    {"8-2", "mapa_8_2", &Mapa82::MAPA, '8', "mina_ferro", {"serra_anelar", "camara_magma"}},
};

void PrintTo(const Arena& a, std::ostream* os) { *os << a.id; }

// Has no SetUp of its own: the grid test works on text alone, and the room test opens its scene
// itself.
class ArenasDosMundos78 : public JogoPreparado<testing::TestWithParam<Arena>> {};

std::string nome_do_caso(const testing::TestParamInfo<Arena>& i) {
    std::string s = i.param.id;
    s[1] = '_';
    return "fase_" + s;
}

}  // namespace

TEST_P(ArenasDosMundos78, TheGridPassesTheCheckerAndIsTheBossArenaButForTheBoss) {
    const Arena& a = GetParam();
    const auto* ficha = FichasGrade::da_fase(a.id);
    ASSERT_NE(ficha, nullptr);
    const auto falhas = VerificadorGrade::verificar(*ficha, *a.mapa);
    EXPECT_TRUE(falhas.empty()) << VerificadorGrade::relatorio(falhas);
    // Binary mode keeps line endings untranslated, so the comparison with the embedded grid is
    // byte for byte.
    std::ifstream in(std::string(VAPREIRA_FONTE) + "/scripts/mapas/" + a.arquivo + ".txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream texto;
    texto << in.rdbuf();
    // The embedded grid begins with one newline that the text file does not have.
    EXPECT_EQ(*a.mapa, "\n" + texto.str());
    const auto linhas = VerificadorGrade::linhas_da_grade(*a.mapa);
    const auto arena_1_5 = VerificadorGrade::linhas_da_grade(Mapa15::MAPA);
    // Fatal, as is the width check in the loop, because the code below indexes row 14 and columns
    // 45 and 46 directly.
    ASSERT_EQ(linhas.size(), 17u);
    for (size_t y = 0; y < linhas.size(); ++y) {
        ASSERT_EQ(linhas[y].size(), 90u) << y;
        for (size_t x = 0; x < 90; ++x)
            if (x != 45 || y != 14) {
                EXPECT_EQ(linhas[y][x], arena_1_5[y][x]) << "(" << x << ", " << y << ")";
            }
    }
    EXPECT_EQ(linhas[14][45], a.glifo);
    // A boss moved off its cell is caught.
    auto mudada = linhas;
    // Moves the glyph one column to the right, from 45 to 46, and leaves the rest of the grid
    // alone, so a reported failure can only come from the boss's place.
    mudada[14][45] = '.';
    mudada[14][46] = a.glifo;
    // Rebuilds the text in the embedded form, with its leading newline and one after each row, so
    // that the checker gets the same layout as before.
    std::string t = "\n";
    for (const auto& l : mudada) t += l + "\n";
    EXPECT_FALSE(VerificadorGrade::verificar(*ficha, t).empty());
}

TEST_P(ArenasDosMundos78, BuildsTheClosedRoomWithThePlayerTheFountainAndTheBoss) {
    const Arena& a = GetParam();
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(a.id)));
    auto* fase = dynamic_cast<CF*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr);
    EXPECT_EQ(fase->_nome_da_fase(), a.id);
    EXPECT_EQ(fase->tileset, a.tileset);
    EXPECT_FALSE(fase->espelhada);
    EXPECT_FALSE(fase->sem_checkpoint);
    EXPECT_TRUE(fase->desafio_id.empty());
    std::vector<std::string> fundo;
    // Children are visited in order, so the comparison covers the order of the layers as well as
    // their names. substr(9) drops a nine-character prefix and throws if a layer's name is shorter
    // than that.
    for (const auto& c : fase->children())
        if (auto* p = dynamic_cast<motor::ParallaxLayer*>(c.get())) fundo.push_back(p->name().substr(9));
    EXPECT_EQ(fundo, a.fundo);
    // Tiles: 122 solid blocks, grass on row 15 and earth on row 16 between the walls.
    motor::TileLayer* chao = fase->chao.get();
    ASSERT_NE(chao, nullptr);
    int macicos = 0, gramas = 0, terras = 0, outros = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 90; ++x) {
            const int t = chao->get_cell(x, y);
            if (t == CF::MACICO) ++macicos;
            else if (t == CF::GRAMA && y == 15) ++gramas;
            else if (t == CF::TERRA && y == 16) ++terras;
            else if (t != motor::TileLayer::EMPTY) ++outros;
        }
    // Two walls of 17 tiles and one row of 88 between them: 34 + 88 = 122.
    EXPECT_EQ(macicos, 122);
    EXPECT_EQ(gramas, 88);
    EXPECT_EQ(terras, 88);
    EXPECT_EQ(outros, 0);
    ASSERT_NE(fase->vezo.get(), nullptr);
    EXPECT_EQ(fase->vezo->global_position(), motor::Vec2(136.0, 240.0));
    // Positions are collected in lists so that one comparison checks both number and place: a
    // missing or a second piece changes the length and fails.
    std::vector<motor::Vec2> fontes, chefes;
    fase->visit([&](motor::Node* n) {
        if (auto* f = dynamic_cast<Fonte*>(n)) fontes.push_back(f->global_position());
        if (dynamic_cast<LocomotivaTreze*>(n) || dynamic_cast<BaraoCrisolito*>(n))
            chefes.push_back(dynamic_cast<motor::Node2D*>(n)->global_position());
    });
    EXPECT_EQ(fontes, std::vector<motor::Vec2>{motor::Vec2(200.0, 232.0)});
    // The centre of the glyph's cell (45, 14): 45 * 16 + 8 = 728 and 14 * 16 + 8 = 232.
    EXPECT_EQ(chefes, std::vector<motor::Vec2>{motor::Vec2(728.0, 232.0)});
    auto* camera = dynamic_cast<motor::Camera*>(fase->vezo->find_child("Camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->limit_left, 0);
    EXPECT_EQ(camera->limit_right, 1440);
    EXPECT_EQ(camera->limit_bottom, 272);
    // She stands on the floor after a second, with three lives.
    arvore->steps(60);
    EXPECT_TRUE(fase->vezo->is_on_floor());
    // Row 15 begins at 15 * 16 = 240, the height she was placed at, so standing there for 60 steps
    // must not move her up or down.
    EXPECT_EQ(fase->vezo->global_position().y, 240.0);
}

// Two arenas through two tests give four cases, named by `nome_do_caso`, such as "fase_7_2".
INSTANTIATE_TEST_SUITE_P(Arenas, ArenasDosMundos78, testing::ValuesIn(ARENAS), nome_do_caso);
