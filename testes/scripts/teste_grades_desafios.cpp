// The grids of the thirteen star challenges against their template and their
// sheets, the totals over the thirteen, and the checker against grids with
// one cell changed.
#include <gtest/gtest.h>

#include <cstdio>

#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_e_01.hpp"
#include "scripts/mapas/mapa_e_02.hpp"
#include "scripts/mapas/mapa_e_03.hpp"
#include "scripts/mapas/mapa_e_04.hpp"
#include "scripts/mapas/mapa_e_05.hpp"
#include "scripts/mapas/mapa_e_06.hpp"
#include "scripts/mapas/mapa_e_07.hpp"
#include "scripts/mapas/mapa_e_08.hpp"
#include "scripts/mapas/mapa_e_09.hpp"
#include "scripts/mapas/mapa_e_10.hpp"
#include "scripts/mapas/mapa_e_11.hpp"
#include "scripts/mapas/mapa_e_12.hpp"
#include "scripts/mapas/mapa_e_13.hpp"
#include "scripts/verificador_desafio.hpp"
#include "testes/scripts/grade_de_teste.hpp"

using namespace grade_de_teste;

namespace {

// Checks the challenges by number, from 1 to 13, with n - 1 as the index into both this list and
// the sheets, so the two must keep the same order. The tests go from the sheet check and the text
// files to a table of positions, then to totals over all the maps. Altered copies close the set:
// each must be reported under the right rule, cell and challenge name.
const std::string* const MAPAS[] = {&MapaE01::MAPA, &MapaE02::MAPA, &MapaE03::MAPA, &MapaE04::MAPA, &MapaE05::MAPA,
                                    &MapaE06::MAPA, &MapaE07::MAPA, &MapaE08::MAPA, &MapaE09::MAPA, &MapaE10::MAPA,
                                    &MapaE11::MAPA, &MapaE12::MAPA, &MapaE13::MAPA};

// Numbers start at 1, so ficha(13) reads index 12. A number outside the list throws from at()
// instead of reading past the end.
const VerificadorDesafio::Ficha& ficha(int n) { return FichasGrade::desafios().at(n - 1); }

}  // namespace

TEST(GradesDesafios, CadaDesafioPassaNoVerificador) {
    ASSERT_EQ(FichasGrade::desafios().size(), 13u);
    for (int n = 1; n <= 13; ++n) {
        const auto& f = ficha(n);
        // This name is also what a failure's text prints after "fase", as the tests below expect.
        EXPECT_EQ(f.fase, "Selo " + std::to_string(n));
        auto falhas = VerificadorDesafio::verificar(f, *MAPAS[n - 1]);
        EXPECT_TRUE(falhas.empty()) << f.id << ": " << falhas.size() << " falhas:\n"
                                    << VerificadorGrade::relatorio(falhas);
    }
}

TEST(GradesDesafios, MapaEOArquivoDeTexto) {
    for (int n = 1; n <= 13; ++n) {
        char nome[16];
        // The number is padded to two digits, so 1 gives "mapa_e_01": nine characters and the
        // closing null, well inside the 16 bytes.
        std::snprintf(nome, sizeof nome, "mapa_e_%02d", n);
        const auto texto = texto_do_arquivo(nome);
        ASSERT_TRUE(texto) << nome;
        EXPECT_EQ(*MAPAS[n - 1], "\n" + *texto) << nome;
    }
}

// The challenges' table: width, exit and high block of each.
TEST(GradesDesafios, LarguraSaidaEBlocoDaTabela) {
    struct Linha {
        int colunas, saida_x, bloco;
    };
    // A bloco of -1 marks a challenge without a high block. In each row the exit lies six columns
    // before the width, as in 80 and 74.
    const Linha tabela[] = {{80, 74, 14}, {80, 74, 49}, {86, 80, -1}, {96, 90, 43}, {67, 61, 47},
                            {86, 80, -1}, {89, 83, 49}, {87, 81, 12}, {89, 83, -1}, {83, 77, 43},
                            {98, 92, 78}, {95, 89, -1}, {104, 98, 10}};
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE(n);
        auto l = VerificadorGrade::linhas_da_grade(*MAPAS[n - 1]);
        ASSERT_EQ(l.size(), 16u);
        const Linha& t = tabela[n - 1];
        for (const auto& linha : l) EXPECT_EQ(static_cast<int>(linha.size()), t.colunas);
        EXPECT_EQ(l[12][t.saida_x], 'S');
        EXPECT_EQ(l[13][3], 'N');
        // The block's column fixes three cells. For challenge 1, with 14, they are 'X' at (14,
        // 11), 'X' at (17, 13) and the crystal at (16, 10), just above the third column.
        if (t.bloco >= 0) {
            EXPECT_EQ(l[11][t.bloco], 'X');
            EXPECT_EQ(l[13][t.bloco + 3], 'X');
            EXPECT_EQ(l[10][t.bloco + 2], 'C');
        }
    }
}

TEST(GradesDesafios, TotaisDosTreze) {
    // The totals are counted from the maps and not from the sheets, so a piece added to any
    // challenge has to be added to the figures below.
    auto t = VerificadorDesafio::somar(std::vector<const std::string*>(std::begin(MAPAS), std::end(MAPAS)));
    EXPECT_EQ(t.fossos, 14);
    EXPECT_EQ(t.boias, 19);
    EXPECT_EQ(t.lotus, 9);
    EXPECT_EQ(t.luzes, 4);
    EXPECT_EQ(t.luzes_defasadas, 3);
    EXPECT_EQ(t.blocos, 9);
    EXPECT_EQ(t.queijeiros, 6);
    EXPECT_EQ(t.sacoles, 8);
    EXPECT_EQ(t.capangas, 5);
    EXPECT_EQ(t.vagonetes, 5);
    EXPECT_EQ(t.fontes, 6);
    EXPECT_EQ(t.correntes, 2);
    EXPECT_EQ(t.ventos, 1);
    EXPECT_EQ(t.cristais, 17);
    EXPECT_EQ(t.gotas, 109);
}

// One cell (or one column) changed: the checker names the challenge, the rule and the cell.
TEST(GradesDesafios, VerificadorApontaACelulaMudada) {
    // This local type hides the shared one of the same name. It holds a challenge number in place
    // of a level id, because maps and sheets are indexed by number here.
    struct Mudanca {
        const char* nome;
        int selo;
        Mudar mudar;
        const char* regra;
        int x, y;
    };
    // In challenge 1 the pit begins at column 26, so a platform fits at 26 + 4 + 5 = 35 and fails
    // at 36, and opening column 40 makes the pit 15 wide. In challenge 4 closing only the upper
    // cell of column 68 leaves the two ground rows unequal, a "chao" failure; closing both leaves
    // a true pit of 13 columns, from 55 to 67, reported at its first column.
    const Mudanca casos[] = {
        {"boia fora de a+4+5k", 1, mover(35, 13, 36, 13), "plataforma", 36, 13},
        {"lotus um passo antes", 8, mover(26, 13, 25, 13), "plataforma", 25, 13},
        {"luz que nao alterna", 9, por(21, 13, 'r', 'R'), "plataforma", 16, 13},
        {"gota fora do ritmo de 6", 1, mover(10, 13, 11, 13), "gotas", 11, 13},
        {"gota longe da criatura", 3, mover(70, 13, 71, 13), "gotas", 71, 13},
        {"gota na coluna 4 com a fonte na 5", 12, por(4, 13, '.', 'o'), "gotas", 4, 13},
        {"fosso de 15 colunas", 1, alargar(40), "fosso", 26, 14},
        {"fosso de 13 colunas", 4, por(68, 14, '.', '#'), "chao", 68, 15},
        {"fosso fechado em cima e embaixo", 4, [](Linhas& l) { l[14][68] = l[15][68] = '#'; }, "fosso", 55, 14},
        {"bloco alto com uma coluna a mais", 5, por(51, 13, 'o', 'X'), "bloco", 51, 13},
        {"cristal do bloco fora da terceira coluna", 7, mover(51, 10, 50, 10), "bloco", 51, 10},
        {"cristal do chao fora do lugar", 10, mover(67, 13, 66, 13), "cristal-do-chao", 66, 13},
        {"inicio fora de (3, 13)", 2, mover(3, 13, 2, 13), "inicio", 3, 13},
        {"saida fora de largura - 6", 6, mover(80, 12, 79, 12), "saida", 80, 12},
        {"checkpoint num desafio", 11, por(62, 13, '.', 'K'), "proibido", 62, 13},
        {"outdoor num desafio", 13, por(62, 13, '.', 'u'), "proibido", 62, 13},
        {"algo no ceu", 6, por(30, 5, '.', 'o'), "linhas-vazias", 30, 5},
        {"capanga sobre o fosso", 9, mover(50, 13, 62, 13), "linha-de-andar", 62, 13},
        {"corrente na linha do andar", 6, mover(15, 12, 15, 13), "linha-de-andar", 15, 13},
        {"fonte fora da ficha", 3, mover(13, 13, 12, 13), "ficha-pecas", 12, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh copy, so changes do not add up.
        auto linhas = VerificadorGrade::linhas_da_grade(*MAPAS[c.selo - 1]);
        c.mudar(linhas);
        auto falhas = VerificadorDesafio::verificar(ficha(c.selo), juntar(linhas));
        ASSERT_FALSE(falhas.empty());
        const auto* f = achar(falhas, c.regra, c.x, c.y);
        // Other failures may come along with the expected one; only its presence at this rule and
        // cell is required.
        ASSERT_NE(f, nullptr) << "sem a falha esperada; houve:\n" << VerificadorGrade::relatorio(falhas);
        const std::string texto = f->texto();
        // The comma ends the number: without it, "fase Selo 1" would also be found in a text about
        // challenge 13.
        EXPECT_NE(texto.find("fase Selo " + std::to_string(c.selo) + ","), std::string::npos) << texto;
        EXPECT_NE(texto.find("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"), std::string::npos)
            << texto;
    }
}

TEST(GradesDesafios, TextoSemQuebraDeLinhaNasPontas) {
    // Without its first line break the text must give this single failure and none about the rows
    // that follow.
    auto falhas = VerificadorDesafio::verificar(ficha(5), MapaE05::MAPA.substr(1));
    ASSERT_EQ(falhas.size(), 1u) << VerificadorGrade::relatorio(falhas);
    EXPECT_EQ(falhas[0].texto(), "fase Selo 5, regra \"texto\", grade inteira: o texto deve comecar com exatamente "
                                 "uma quebra de linha");
}
