// The level grids of worlds 1 and 2 against their design, and the grid checker
// against grids with one cell changed.
#include <gtest/gtest.h>

#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_1_1.hpp"
#include "scripts/mapas/mapa_1_2.hpp"
#include "scripts/mapas/mapa_1_3.hpp"
#include "scripts/mapas/mapa_1_4.hpp"
#include "scripts/mapas/mapa_1_5.hpp"
#include "scripts/mapas/mapa_2_1.hpp"
#include "scripts/mapas/mapa_2_2.hpp"
#include "scripts/verificador_grade.hpp"
#include "testes/scripts/grade_de_teste.hpp"

using namespace grade_de_teste;

namespace {

// Drives the shared checks from one table that ties each level id to its text file name and its
// map. The same table feeds the sheet check, the comparison with the text files, the glyph totals
// and the lookup of the map that a case alters. Entries hold the address of a map, not a copy, so
// the tests read the very strings the maps declare. The remaining tests take their maps directly
// and look at the two arenas, a missing first line break and a crystal out of its place.
const Grade GRADES[] = {
    {"1-1", "mapa_1_1", &Mapa11::MAPA}, {"1-2", "mapa_1_2", &Mapa12::MAPA}, {"1-3", "mapa_1_3", &Mapa13::MAPA},
    {"1-4", "mapa_1_4", &Mapa14::MAPA}, {"1-5", "mapa_1_5", &Mapa15::MAPA}, {"2-1", "mapa_2_1", &Mapa21::MAPA},
    {"2-2", "mapa_2_2", &Mapa22::MAPA},
};

}  // namespace

TEST(Grades, CadaGradePassaNoVerificador) {
    // A sheet added without an entry in the table stops the test here instead of going unchecked.
    ASSERT_EQ(FichasGrade::mundos_1_2().size(), std::size(GRADES));
    conferir_grades(GRADES);
}

TEST(Grades, MapaEOArquivoDeTextoComUmaQuebraAntesEDepois) {
    conferir_arquivos(GRADES);
}

// The sums run over all seven maps, so a crystal, drop or billboard added to one level on purpose
// means new totals here, while one moved inside a grid leaves them alone.
TEST(Grades, TotaisDosMundos1e2) {
    int cristais = 0, gotas = 0, outdoors = 0;
    for (const auto& g : GRADES) {
        cristais += contar(*g.mapa, 'C');
        gotas += contar(*g.mapa, 'o');
        outdoors += contar(*g.mapa, 'u');
    }
    EXPECT_EQ(cristais, 25);
    EXPECT_EQ(gotas, 1559);
    EXPECT_EQ(outdoors, 77);
}

TEST(Grades, AsArenasDiferemSoNaCelulaDoChefe) {
    auto a = VerificadorGrade::linhas_da_grade(Mapa15::MAPA);
    auto b = VerificadorGrade::linhas_da_grade(Mapa22::MAPA);
    ASSERT_EQ(a.size(), b.size());
    std::vector<std::pair<size_t, size_t>> diferentes;
    for (size_t y = 0; y < a.size(); ++y)
        for (size_t x = 0; x < a[y].size(); ++x)
            if (a[y][x] != b[y][x]) diferentes.push_back({x, y});
    ASSERT_EQ(diferentes.size(), 1u);
    // The pair is column first, then row, the reverse of the grid's own indexing: {45, 14} is the
    // cell read as a[14][45] below.
    EXPECT_EQ(diferentes[0], (std::pair<size_t, size_t>{45, 14}));
    EXPECT_EQ(a[14][45], 'Y');
    EXPECT_EQ(b[14][45], 'O');
}

// One cell (or one row) changed: the checker names the level, the rule and the cell.
TEST(Grades, VerificadorApontaACelulaMudada) {
    // The last two numbers say where the failure must be reported, which is not always the changed
    // cell. Moving the piece at (610, 13) to column 561 is expected once at (561, 13) and, under
    // another rule, at (629, 11). A pair of -1 stands for a failure without a cell, as when the
    // only 'N' is gone.
    const Mudanca casos[] = {
        {"sem N", "1-1", por(5, 13, 'N', '.'), "um-N", -1, -1},
        {"N a mais", "1-4", por(30, 13, '.', 'N'), "um-N", 30, 13},
        {"sexto cristal", "1-2", por(2262, 13, '.', 'C'), "no-maximo-5-C", 2262, 13},
        {"portao longe da alavanca", "1-1", mover(958, 13, 940, 13), "portao-alavanca", 940, 13},
        {"alavanca que oscila alcanca o portao so em repouso", "1-1", mover(1060, 5, 1060, 2), "portao-alavanca",
         1058, 13},
        {"valvula longe da fonte", "1-2", mover(610, 13, 561, 13), "valvula-fonte", 561, 13},
        {"fonte com duas valvulas", "1-2", mover(610, 13, 561, 13), "fonte-valvulas", 629, 11},
        {"linha curta", "2-1", [](Linhas& l) { l[7].pop_back(); }, "largura", 1949, 7},
        {"fosso no chao da arena", "2-2", por(30, 16, '#', '.'), "arena-piso", 30, 16},
        {"peca na arena", "1-5", por(60, 14, '.', 'o'), "arena-vazia", 60, 14},
        {"checkpoint fora do pedestal", "1-4", mover(644, 10, 650, 10), "pedestal", 650, 11},
        {"cristal solto no ar", "1-3", mover(1952, 34, 1952, 30), "apoio-cristal", 1952, 30},
        {"parede de ferro sem fonte de ferro", "2-1", por(851, 13, 'w', '.'), "parede-de-ferro", 861, 13},
        {"gota sobre uma ponte de luz", "2-1", por(727, 13, '.', 'o'), "ponte-de-luz", 727, 13},
        {"portao ao alcance de duas alavancas", "1-1", por(964, 4, '.', 'V'), "uma-alavanca", 958, 11},
        {"conteudo na linha 8 de 1-2", "1-2", por(900, 8, '.', 'o'), "linhas-vazias", 900, 8},
        {"bloco afundado na beira do fosso", "1-4", por(261, 14, '#', 'X'), "borda-de-grama", 261, 14},
        {"bloco na corrida final", "1-1", por(2095, 13, '.', 'X'), "corrida-final", 2095, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string texto;
        conferir(c, mapa_da_fase(GRADES, c.fase), &texto);
        // A case with column -1 has no cell to print, and an empty text leaves nothing to search.
        // For the others the text must show the cell as, for example, "(30, 13)".
        if (c.x >= 0 && !texto.empty()) {
            EXPECT_NE(texto.find("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"), std::string::npos)
                << texto;
        }
    }
}

TEST(Grades, TextoSemQuebraDeLinhaNasPontas) {
    // Dropping the first character removes the opening line break and leaves the rows untouched.
    std::string mapa = Mapa15::MAPA.substr(1);
    auto falhas = verificar("1-5", mapa);
    // Exactly one failure is wanted: a text with a bad start is reported as such, without a trail
    // of further failures about its rows.
    ASSERT_EQ(falhas.size(), 1u) << VerificadorGrade::relatorio(falhas);
    EXPECT_EQ(falhas[0].regra, "texto");
    EXPECT_EQ(falhas[0].texto(), "fase 1-5, regra \"texto\", grade inteira: o texto deve comecar com exatamente uma "
                                 "quebra de linha");
}

TEST(Grades, CristalForaDeOrdemDeLeitura) {
    // crystal 4 of 1-1 moved one column right: its index stays 4, but the key cell is empty
    auto linhas = VerificadorGrade::linhas_da_grade(Mapa11::MAPA);
    // The target must be empty, or the swap would exchange two pieces instead of moving the
    // crystal.
    ASSERT_EQ(linhas[13][532], '.');
    std::swap(linhas[13][531], linhas[13][532]);
    auto falhas = verificar("1-1", juntar(linhas));
    // The failure belongs to column 531, which the crystal left, not to 532, where it now stands.
    EXPECT_NE(achar(falhas, "indice-cristal", 531, 13), nullptr) << VerificadorGrade::relatorio(falhas);
}
