// The grids of the boss arenas 3-2, 4-2 and 6-2 against their sheets, and
// against the arena template: the arena of 2-2 with another boss glyph.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_2_2.hpp"
#include "scripts/mapas/mapa_3_2.hpp"
#include "scripts/mapas/mapa_4_2.hpp"
#include "scripts/mapas/mapa_6_2.hpp"
#include "scripts/verificador_grade.hpp"

namespace {

// Runs three boss arenas through their sheets, against their text files and cell by cell against
// the grid of 2-2. One table drives all three tests and keeps a pointer to each map beside the
// boss glyph expected in it. A last test spoils a copy of 4-2 and wants it refused, which shows
// that the sheet does look at the boss's place.
struct Arena {
    const char* fase;
    const char* arquivo;
    const std::string* mapa;
    char chefe;
};

const Arena ARENAS[] = {
    {"3-2", "mapa_3_2", &Mapa32::MAPA, 'U'},
    {"4-2", "mapa_4_2", &Mapa42::MAPA, '4'},
    {"6-2", "mapa_6_2", &Mapa62::MAPA, '6'},
};

}  // namespace

TEST(GradesArenas, CadaArenaPassaNoVerificador) {
    ASSERT_EQ(FichasGrade::arenas_3_4_6().size(), std::size(ARENAS));
    for (const auto& a : ARENAS) {
        const auto* ficha = FichasGrade::da_fase(a.fase);
        // The sheet is dereferenced on the next line, so a level without one must end the test
        // here.
        ASSERT_NE(ficha, nullptr) << a.fase;
        const auto falhas = VerificadorGrade::verificar(*ficha, *a.mapa);
        EXPECT_TRUE(falhas.empty()) << a.fase << ": " << falhas.size() << " falhas:\n"
                                    << VerificadorGrade::relatorio(falhas);
    }
}

TEST(GradesArenas, MapaEOArquivoDeTextoComUmaQuebraAntesEDepois) {
    for (const auto& a : ARENAS) {
        // Binary mode leaves line ends as they are on disk; a carriage return in the file would
        // therefore show up as a difference.
        std::ifstream in(std::string(VAPREIRA_FONTE) + "/scripts/mapas/" + a.arquivo + ".txt", std::ios::binary);
        ASSERT_TRUE(in) << a.arquivo;
        std::stringstream texto;
        texto << in.rdbuf();
        EXPECT_EQ(*a.mapa, "\n" + texto.str()) << a.fase;
    }
}

TEST(GradesArenas, SaoAArenaDe22ComOutroChefeNaColuna45) {
    const auto modelo = VerificadorGrade::linhas_da_grade(Mapa22::MAPA);
    for (const auto& a : ARENAS) {
        const auto linhas = VerificadorGrade::linhas_da_grade(*a.mapa);
        ASSERT_EQ(linhas.size(), 17u) << a.fase;
        int diferentes = 0;
        for (size_t y = 0; y < linhas.size(); ++y) {
            ASSERT_EQ(linhas[y].size(), 90u) << a.fase << " row " << y;
            for (size_t x = 0; x < 90; ++x)
                if (linhas[y][x] != modelo[y][x]) {
                    ++diferentes;
                    EXPECT_EQ(x, 45u);
                    EXPECT_EQ(y, 14u);
                    EXPECT_EQ(linhas[y][x], a.chefe) << a.fase;
                }
        }
        // An arena equal to 2-2 in every cell would meet no expectation inside the loops, so the
        // count is what catches it.
        EXPECT_EQ(diferentes, 1) << a.fase;
    }
}

// A sheet that really looks: the boss glyph moved by one cell fails it.
TEST(GradesArenas, UmChefeForaDaColuna45Falha) {
    auto linhas = VerificadorGrade::linhas_da_grade(Mapa42::MAPA);
    linhas[14][45] = '.';
    linhas[14][46] = '4';
    // The text needs its opening line break again, or it could be refused for that instead of for
    // the boss.
    std::string texto = "\n";
    for (const auto& l : linhas) texto += l + "\n";
    EXPECT_FALSE(VerificadorGrade::verificar(*FichasGrade::da_fase("4-2"), texto).empty());
}
