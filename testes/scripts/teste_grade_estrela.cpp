// The grid of the star level E against its sheet on the long-level template,
// and the checker against E's grid with one cell changed.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "scripts/mapas/fichas_grade.hpp"
#include "scripts/mapas/mapa_e.hpp"
#include "scripts/verificador_grade.hpp"

namespace {

using Linhas = std::vector<std::string>;

std::string juntar(const Linhas& linhas) {
    std::string t = "\n";
    for (const auto& l : linhas) t += l + "\n";
    return t;
}

const VerificadorGrade::Falha* achar(const std::vector<VerificadorGrade::Falha>& falhas, const std::string& regra,
                                     int x, int y) {
    for (const auto& f : falhas)
        if (f.regra == regra && (x < 0 || (f.x == x && f.y == y))) return &f;
    return nullptr;
}

}  // namespace

TEST(GradeEstrela, PassaNoVerificadorETemOArquivoDeTexto) {
    ASSERT_EQ(FichasGrade::da_fase("E"), &FichasGrade::estrela());
    auto falhas = VerificadorGrade::verificar(FichasGrade::estrela(), MapaE::MAPA);
    EXPECT_TRUE(falhas.empty()) << falhas.size() << " falhas:\n" << VerificadorGrade::relatorio(falhas);
    std::ifstream in(std::string(VAPREIRA_FONTE) + "/scripts/mapas/mapa_e.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream texto;
    texto << in.rdbuf();
    EXPECT_EQ(MapaE::MAPA, "\n" + texto.str());
}

TEST(GradeEstrela, TamanhoPecasECristais) {
    auto l = VerificadorGrade::linhas_da_grade(MapaE::MAPA);
    ASSERT_EQ(l.size(), 16u);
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
    EXPECT_EQ(abertas, 26);
    // no checkpoint and no billboard anywhere
    EXPECT_EQ(MapaE::MAPA.find('K'), std::string::npos);
    EXPECT_EQ(MapaE::MAPA.find('u'), std::string::npos);
}

TEST(GradeEstrela, VerificadorApontaACelulaMudada) {
    auto por = [](int x, int y, char antes, char depois) {
        return [=](Linhas& l) {
            ASSERT_EQ(l[y][x], antes) << "(" << x << ", " << y << ")";
            l[y][x] = depois;
        };
    };
    auto mover = [](int x0, int y0, int x1, int y1) {
        return [=](Linhas& l) {
            ASSERT_NE(l[y0][x0], '.') << "(" << x0 << ", " << y0 << ")";
            ASSERT_EQ(l[y1][x1], '.') << "(" << x1 << ", " << y1 << ")";
            l[y1][x1] = l[y0][x0];
            l[y0][x0] = '.';
        };
    };
    struct Mudanca {
        const char* nome;
        std::function<void(Linhas&)> mudar;
        const char* regra;
    };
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
        ASSERT_NE(achar(falhas, c.regra, -1, -1), nullptr)
            << "sem a falha esperada; houve:\n" << VerificadorGrade::relatorio(falhas);
        EXPECT_NE(falhas.front().texto().find("fase E,"), std::string::npos);
    }
}
