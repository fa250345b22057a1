// The long levels 3-1, 4-1 and 7-1 against the long-level template and their
// own layouts, and the template's checker against grids with one cell changed.
#include <gtest/gtest.h>

#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_3_1.hpp"
#include "scripts/mapas/mapa_4_1.hpp"
#include "scripts/mapas/mapa_7_1.hpp"
#include "scripts/verificador_grade.hpp"
#include "testes/scripts/grade_de_teste.hpp"

using namespace grade_de_teste;

namespace {

// Puts three long levels through the sheet check, the text file comparison and a count of their
// glyphs, all from this table. The longest test alters one of these grids per case and expects a
// given rule at a given place. The last one looks at the checker's second output, the warnings,
// which must not turn into failures.
const Grade GRADES[] = {
    {"3-1", "mapa_3_1", &Mapa31::MAPA},
    {"4-1", "mapa_4_1", &Mapa41::MAPA},
    {"7-1", "mapa_7_1", &Mapa71::MAPA},
};

}  // namespace

TEST(GradesLongas, CadaGradePassaNoVerificador) {
    // A sheet without an entry in the table would never be checked, so the counts are compared
    // first.
    ASSERT_EQ(FichasGrade::longas_3_4_7().size(), std::size(GRADES));
    conferir_grades(GRADES);
}

TEST(GradesLongas, MapaEOArquivoDeTextoComUmaQuebraAntesEDepois) {
    conferir_arquivos(GRADES);
}

// The figures of each level's inventory, written out again here.
TEST(GradesLongas, ContagensDoInventario) {
    struct Caso {
        const char* fase;
        int colunas, gotas, cristais, outdoors, quei, sacole, vagonete, capanga;
    };
    // These figures are kept by hand, in the order of the fields above. The last column is zero
    // for 3-1 and 4-1, which also proves that no 'H' has slipped into them.
    const Caso casos[] = {
        {"3-1", 1830, 231, 5, 13, 6, 5, 6, 0},
        {"4-1", 2259, 298, 5, 16, 7, 7, 7, 0},
        {"7-1", 2200, 280, 3, 16, 5, 4, 9, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fase);
        const std::string& mapa = mapa_da_fase(GRADES, c.fase);
        auto linhas = VerificadorGrade::linhas_da_grade(mapa);
        // All three levels are 16 rows high; only their widths differ.
        ASSERT_EQ(linhas.size(), 16u);
        for (const auto& l : linhas) EXPECT_EQ(static_cast<int>(l.size()), c.colunas);
        EXPECT_EQ(contar(mapa, 'o'), c.gotas);
        EXPECT_EQ(contar(mapa, 'C'), c.cristais);
        EXPECT_EQ(contar(mapa, 'u'), c.outdoors);
        EXPECT_EQ(contar(mapa, 'Q'), c.quei);
        EXPECT_EQ(contar(mapa, 'W'), c.sacole);
        EXPECT_EQ(contar(mapa, 'T'), c.vagonete);
        EXPECT_EQ(contar(mapa, 'H'), c.capanga);
        EXPECT_EQ(contar(mapa, 'N'), 1);
        EXPECT_EQ(contar(mapa, 'S'), 1);
        EXPECT_EQ(contar(mapa, 'f'), 1);
    }
}

// One cell changed: the checker names the level, the rule and the cell.
TEST(GradesLongas, VerificadorApontaACelulaMudada) {
    // Some failures are laid at the start of a run or at a neighbour, not at the changed cell.
    // Opening column 123 makes the pit 119 to 123, five columns, reported at 119. Closing in on
    // the next billboard, the one moved from 731 to 733 leaves 872 - 733 = 139 columns, under the
    // hard minimum of 140, and the later one at 872 is named. Removing column 728 leaves a ledge
    // of five, 723 to 727, reported at 723. A row of -1 goes with the "fonte" rule, whose cases
    // give a column alone.
    const Mudanca casos[] = {
        {"fosso de 4 alargado a 5", "3-1", alargar(123), "largura-fosso", 119, 15},
        {"fosso de boias uma coluna largo demais", "3-1", alargar(160), "travessia", 161, 13},
        {"fosso de 16 com a ultima boia longe da beira", "3-1", alargar(275), "travessia", 276, 13},
        {"gota na celula de um inimigo", "3-1", por(171, 13, 'W', 'o'), "linha-de-gotas", 171, 13},
        {"outdoor fora do ritmo", "3-1", mover(306, 13, 307, 13), "outdoor-ritmo", 307, 13},
        {"outdoor perto demais do anterior", "3-1", mover(731, 13, 733, 13), "outdoor-ritmo", 872, 13},
        {"gota faltando num ponto do ritmo", "3-1", por(16, 13, 'o', '.'), "linha-de-gotas", 10, 13},
        {"gota sobre o fosso de boias", "3-1", por(157, 13, '.', 'o'), "gotas-fosso-largo", 157, 13},
        {"inimigo no meio de uma linha de gotas", "3-1", por(20, 13, '.', 'Q'), "linha-de-gotas", 20, 13},
        {"pausa que nao comeca 8 colunas antes do inimigo", "3-1", por(136, 13, 'o', '.'), "pausa", 130, 13},
        {"escada que desce", "3-1", por(221, 11, '.', 'X'), "obstaculo", 221, 11},
        {"saliencia de 5 colunas", "3-1", por(728, 6, 'X', '.'), "saliencia", 723, 6},
        {"trampolim fora de sob a saliencia", "3-1", mover(725, 13, 726, 13), "saliencia-cristal", 725, 13},
        {"cristal fora da 3a coluna do bloco", "3-1", mover(1373, 10, 1372, 10), "cristal-lugar", 1372, 10},
        {"checkpoint no ar", "3-1", mover(629, 11, 629, 10), "checkpoint", 629, 10},
        {"faixa de chao desigual", "3-1", por(500, 15, '#', '.'), "faixa-de-chao", 500, 14},
        {"inimigo sobre um fosso", "3-1", mover(171, 13, 158, 13), "linha-de-andar", 158, 13},
        {"bloco tarde demais antes da saida", "3-1", por(1810, 13, '.', 'X'), "fim-do-relevo", 1810, 13},
        {"fonte fora da coluna 72", "3-1", mover(72, 11, 71, 11), "fonte", 72, -1},
        {"gota na celula de um sacole", "4-1", por(215, 13, 'W', 'o'), "linha-de-gotas", 215, 13},
        {"rocha sobre um fosso", "4-1", mover(93, 13, 174, 13), "linha-de-andar", 174, 13},
        {"fonte fora da coluna 62", "4-1", mover(62, 11, 61, 11), "fonte", 62, -1},
        {"outdoor fora do ritmo de 8", "7-1", mover(1725, 13, 1726, 13), "outdoor-ritmo", 1726, 13},
        {"gota sobre o fosso do vagao", "7-1", por(1286, 13, '.', 'o'), "gotas-fosso-largo", 1286, 13},
        {"vagao fora do fosso", "7-1", mover(1289, 13, 1280, 12), "travessia", 1284, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The change is applied for this case alone, and the map is looked up by level id, so
        // cases can be reordered freely.
        conferir(c, mapa_da_fase(GRADES, c.fase));
    }
}

// The soft figures warn and fail nothing: the billboard 153 columns after the
// first is within the hard 140-161 but past the usual 145.
TEST(GradesLongas, FigurasBrandasSoAvisam) {
    // Warnings are gathered in a list of their own, handed over as an optional third argument; the
    // returned list holds the hard failures.
    Falhas avisos;
    auto falhas = verificar("3-1", Mapa31::MAPA, &avisos);
    EXPECT_TRUE(falhas.empty()) << VerificadorGrade::relatorio(falhas);
    // The first billboard is at column 13, so the one named here is at 13 + 153 = 166.
    EXPECT_NE(achar(avisos, "outdoor-ritmo", 166, 13), nullptr) << VerificadorGrade::relatorio(avisos);
}
