// The long levels 5-1, 6-1 and 8-1 against the long-level template and their
// own layouts, and the checker against their grids with one cell changed.
#include <gtest/gtest.h>

#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_5_1.hpp"
#include "scripts/mapas/mapa_6_1.hpp"
#include "scripts/mapas/mapa_8_1.hpp"
#include "scripts/verificador_grade.hpp"
#include "testes/scripts/grade_de_teste.hpp"

using namespace grade_de_teste;

namespace {

// Takes three long levels through the sheet check and the text file comparison, then counts their
// glyphs against figures kept apart from the sheets. The altered copies come last, and each must
// raise a given rule at a given cell. Every test finds its maps through this one table, by walking
// it or by level id.
const Grade GRADES[] = {
    {"5-1", "mapa_5_1", &Mapa51::MAPA},
    {"6-1", "mapa_6_1", &Mapa61::MAPA},
    {"8-1", "mapa_8_1", &Mapa81::MAPA},
};

}  // namespace

TEST(Grades568, CadaGradePassaNoVerificador) {
    // Both counts must agree, so a level cannot have a sheet here and be left out of the table.
    ASSERT_EQ(FichasGrade::longas_5_6_8().size(), std::size(GRADES));
    conferir_grades(GRADES);
}

TEST(Grades568, MapaEOArquivoDeTextoComUmaQuebraAntesEDepois) {
    conferir_arquivos(GRADES);
}

// The figures of each level's inventory, written out again here.
TEST(Grades568, ContagensDoInventario) {
    struct Caso {
        const char* fase;
        int colunas, chao, macico, gotas, cristais, outdoors, quei, sacole, vagonete;
    };
    // The figures follow the order of the fields above, starting with the width in columns. A
    // deliberate change to a grid has to be repeated here, since nothing in this table is worked
    // out from the map.
    const Caso casos[] = {
        {"5-1", 2273, 4328, 436, 285, 5, 16, 4, 4, 4},
        {"6-1", 2218, 4264, 460, 264, 4, 16, 4, 4, 4},
        {"8-1", 2350, 4596, 566, 301, 4, 17, 3, 3, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fase);
        // The map is found by its level id, so these cases need not keep the order of GRADES.
        const std::string& mapa = mapa_da_fase(GRADES, c.fase);
        auto linhas = VerificadorGrade::linhas_da_grade(mapa);
        ASSERT_EQ(linhas.size(), 16u);
        // Every row is measured, not just the first, because one short row would shift nothing
        // else that is counted here.
        for (const auto& l : linhas) EXPECT_EQ(static_cast<int>(l.size()), c.colunas);
        EXPECT_EQ(contar(mapa, '#'), c.chao);
        EXPECT_EQ(contar(mapa, 'X'), c.macico);
        EXPECT_EQ(contar(mapa, 'o'), c.gotas);
        EXPECT_EQ(contar(mapa, 'C'), c.cristais);
        EXPECT_EQ(contar(mapa, 'u'), c.outdoors);
        EXPECT_EQ(contar(mapa, 'Q'), c.quei);
        EXPECT_EQ(contar(mapa, 'W'), c.sacole);
        EXPECT_EQ(contar(mapa, 'T'), c.vagonete);
        // Exactly one of each: a second 'N', 'S' or 'f' fails just as a missing one does.
        EXPECT_EQ(contar(mapa, 'N'), 1);
        EXPECT_EQ(contar(mapa, 'S'), 1);
        EXPECT_EQ(contar(mapa, 'f'), 1);
        EXPECT_EQ(contar(mapa, '='), 0);
        EXPECT_EQ(contar(mapa, '-'), 0);
    }
    // Only the sum over the two levels is fixed here, not how it is split between them.
    EXPECT_EQ(contar(Mapa61::MAPA, 'K') + contar(Mapa81::MAPA, 'K'), 2);
    EXPECT_EQ(contar(Mapa51::MAPA, 'K'), 0) << "5-1 has no checkpoint";
}

// One cell changed: the checker names the level, the rule and the cell.
TEST(Grades568, VerificadorApontaACelulaMudada) {
    // The cell given is where the checker must lay the failure, often away from the change. Taking
    // the drop at column 121 out of 6-1 is reported at 115, the point six columns before the gap.
    // In 5-1, moving the piece at 1491 to 1466 is reported at 1510, which is then 44 columns away
    // instead of 19.
    const Mudanca casos[] = {
        {"fosso do lotus uma coluna largo demais", "5-1", alargar(162), "travessia", 163, 13},
        {"fonte de valvulas longe da ponte oculta", "5-1", mover(1491, 13, 1466, 13), "ponte-fonte", 1510, 13},
        {"valvula longe da fonte", "5-1", mover(1476, 13, 1470, 13), "valvula-fonte", 1470, 13},
        {"placa longe do portao duplo", "5-1", mover(1890, 13, 1870, 13), "placa-portao-duplo", 1870, 13},
        {"gota na celula da placa", "5-1", por(1890, 13, 'x', 'o'), "celula-chave", 1890, 13},
        {"gota sobre o fosso do lotus", "5-1", por(155, 13, '.', 'o'), "gotas-fosso-largo", 155, 13},
        {"cristal da saliencia fora do lugar", "5-1", mover(690, 5, 691, 5), "indice-cristal", 690, 5},
        {"outdoor fora do ritmo", "6-1", mover(154, 13, 155, 13), "outdoor-ritmo", 155, 13},
        {"gota faltando num ponto do ritmo", "6-1", por(121, 13, 'o', '.'), "linha-de-gotas", 115, 13},
        {"coluna alta um degrau mais baixa", "6-1", por(1145, 8, 'X', '.'), "obstaculo", 1140, 8},
        {"checkpoint fora do lugar", "6-1", mover(616, 13, 617, 13), "celula-chave", 616, 13},
        {"magma fora da coluna 1", "8-1", mover(1, 13, 2, 13), "celula-chave", 1, 13},
        {"torre sem o topo", "8-1", por(103, 8, 'X', '.'), "obstaculo", 96, 8},
        {"inimigo sobre um fosso", "8-1", mover(594, 13, 614, 13), "linha-de-andar", 614, 13},
        {"piso que cede longe do fosso", "8-1", mover(2171, 13, 2174, 13), "celula-chave", 2171, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        conferir(c, mapa_da_fase(GRADES, c.fase));
    }
}
