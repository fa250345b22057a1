// The grid of the star level E against its sheet on the long-level template,
// and the checker against E's grid with one cell changed.
#include <gtest/gtest.h>

#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_e.hpp"
#include "scripts/verificador_grade.hpp"
#include "testes/scripts/grade_de_teste.hpp"

using namespace grade_de_teste;

// Reads level E's grid both through the checker and directly: the unaltered map must give no
// failure, chosen cells and the two pits are looked up by column and row, and altered copies must
// each raise the rule their case names. For an altered copy the map is split into rows, changed by
// a small function and joined again, so the shared map stays as it is.
TEST(GradeEstrela, PassaNoVerificadorETemOArquivoDeTexto) {
    ASSERT_EQ(FichasGrade::da_fase("E"), &FichasGrade::estrela());
    auto falhas = VerificadorGrade::verificar(FichasGrade::estrela(), MapaE::MAPA);
    EXPECT_TRUE(falhas.empty()) << falhas.size() << " falhas:\n" << VerificadorGrade::relatorio(falhas);
    const auto texto = texto_do_arquivo("mapa_e");
    ASSERT_TRUE(texto);
    // The map begins with a line break that the text lacks, so one is put in front before the two
    // are compared in full.
    EXPECT_EQ(MapaE::MAPA, "\n" + *texto);
}

TEST(GradeEstrela, TamanhoPecasECristais) {
    auto l = VerificadorGrade::linhas_da_grade(MapaE::MAPA);
    ASSERT_EQ(l.size(), 16u);
    // A short row has to end the test here, because the fixed indexes below reach column 2392.
    for (const auto& linha : l) ASSERT_EQ(linha.size(), 2400u);
    EXPECT_EQ(l[13][5], 'N');
    EXPECT_EQ(l[12][2392], 'S');
    EXPECT_EQ(l[13][72], 'f');
    for (int x : {93, 96, 98, 1303, 1307, 1310}) EXPECT_EQ(l[13][x], 'B') << x;
    EXPECT_EQ(l[5][700], 'C');
    EXPECT_EQ(l[10][100], 'C');
    EXPECT_EQ(l[10][1232], 'C');
    // the pits: both ground rows open over columns 90-101 and 1300-1313, and only there
    int abertas = 0;
    for (int x = 0; x < 2400; ++x) {
        const bool fosso = (x >= 90 && x <= 101) || (x >= 1300 && x <= 1313);
        EXPECT_EQ(l[14][x], fosso ? '.' : '#') << x;
        EXPECT_EQ(l[15][x], l[14][x]) << x;
        abertas += fosso;
    }
    // 12 columns from 90 to 101 plus 14 from 1300 to 1313.
    EXPECT_EQ(abertas, 26);
    // no checkpoint and no billboard anywhere
    EXPECT_EQ(MapaE::MAPA.find('K'), std::string::npos);
    EXPECT_EQ(MapaE::MAPA.find('u'), std::string::npos);
}

TEST(GradeEstrela, VerificadorApontaACelulaMudada) {
    struct Mudanca {
        const char* nome;
        Mudar mudar;
        const char* regra;
    };
    // The first pit begins at column 90, so its first 'B' belongs at 90 + 3 = 93 and fails at 94.
    // The wider pit opens column 102 in both ground rows together.
    const Mudanca casos[] = {
        {"um checkpoint", por(400, 13, '.', 'K'), "checkpoint"},
        {"um outdoor", por(13, 13, '.', 'u'), "outdoor"},
        {"gota fora do ritmo", mover(1002, 13, 1003, 13), "linha-de-gotas"},
        {"fosso mais largo", [](Linhas& l) { l[14][102] = l[15][102] = '.'; }, "travessia"},
        {"boia fora de a + 3", mover(93, 13, 94, 13), "travessia"},
        {"cristal do bloco fora do lugar", mover(1232, 10, 1233, 10), "cristal-lugar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto linhas = VerificadorGrade::linhas_da_grade(MapaE::MAPA);
        c.mudar(linhas);
        auto falhas = VerificadorGrade::verificar(FichasGrade::estrela(), juntar(linhas));
        // These cases name only a rule, so a failure of that rule passes wherever its cell is.
        ASSERT_NE(achar_regra(falhas, c.regra), nullptr)
            << "sem a falha esperada; houve:\n" << VerificadorGrade::relatorio(falhas);
        EXPECT_NE(falhas.front().texto().find("fase E,"), std::string::npos);
    }
}
