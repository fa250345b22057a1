/*
 * Runs level grids through the level checker, whole or with one cell changed, and compares them
 * with their text files. A change is a closure over the rows: `conferir` splits a grid into rows,
 * applies the closure, joins the rows again and hands the text to `verificar`, then looks up the
 * expected failure by rule and cell. Problems are reported through gtest, so the functions that
 * can fail must be called while a test runs.
 */
#include "testes/scripts/grade_de_teste.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "scripts/mapas/fichas_grade.hpp"

namespace grade_de_teste {

// The reference is to the caller's own grid string or to the static empty one, so it outlives the
// call.
const std::string& mapa_da_fase(std::span<const Grade> grades, const std::string& fase) {
    for (const auto& g : grades)
        if (fase == g.fase) return *g.mapa;
    // ADD_FAILURE because the ASSERT macros return nothing and cannot stand in a function with a
    // result.
    ADD_FAILURE() << "no grid " << fase;
    static const std::string vazio;
    return vazio;
}

std::optional<std::string> texto_do_arquivo(const std::string& arquivo) {
    // Binary keeps the line breaks as they are on disk; `conferir_arquivos` compares the text
    // character by character.
    std::ifstream in(std::string(VAPREIRA_FONTE) + "/scripts/mapas/" + arquivo + ".txt", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream texto;
    texto << in.rdbuf();
    return texto.str();
}

std::string juntar(const Linhas& linhas) {
    // Rows "ab" and "cd" give "\nab\ncd\n"; no rows give "\n".
    std::string t = "\n";
    for (const auto& l : linhas) t += l + "\n";
    return t;
}

Falhas verificar(const std::string& fase, const std::string& mapa, Falhas* avisos) {
    const auto* ficha = FichasGrade::da_fase(fase);
    EXPECT_NE(ficha, nullptr) << fase;
    // The empty list looks like a pass to the caller, but the expectation above has already failed
    // the test.
    if (!ficha) return {};
    Falhas descartados;
    return VerificadorGrade::verificar(*ficha, mapa, avisos ? *avisos : descartados);
}

// The pointer is into `falhas`, which must outlive it.
const VerificadorGrade::Falha* achar(const Falhas& falhas, const std::string& regra, int x, int y) {
    for (const auto& f : falhas)
        if (f.regra == regra && f.x == x && f.y == y) return &f;
    return nullptr;
}

const VerificadorGrade::Falha* achar_regra(const Falhas& falhas, const std::string& regra) {
    for (const auto& f : falhas)
        if (f.regra == regra) return &f;
    return nullptr;
}

int contar(const std::string& mapa, char glifo) {
    int n = 0;
    for (char c : mapa) n += c == glifo;
    return n;
}

Mudar por(int x, int y, char antes, char depois) {
    return [=](Linhas& l) {
        // A failed ASSERT leaves only this closure: the cell keeps its glyph and the caller goes
        // on with the unchanged rows.
        ASSERT_EQ(l[y][x], antes) << "(" << x << ", " << y << ")";
        l[y][x] = depois;
    };
}

Mudar mover(int x0, int y0, int x1, int y1) {
    return [=](Linhas& l) {
        ASSERT_NE(l[y0][x0], '.') << "(" << x0 << ", " << y0 << ")";
        ASSERT_EQ(l[y1][x1], '.') << "(" << x1 << ", " << y1 << ")";
        // The piece is written to its new cell before the old one is cleared, so no copy of the
        // glyph is needed.
        l[y1][x1] = l[y0][x0];
        l[y0][x0] = '.';
    };
}

Mudar alargar(int x) {
    return [=](Linhas& l) {
        ASSERT_EQ(l[14][x], '#');
        l[14][x] = l[15][x] = '.';
    };
}

void conferir_grades(std::span<const Grade> grades) {
    for (const auto& g : grades) {
        SCOPED_TRACE(g.fase);
        Falhas avisos;
        auto falhas = verificar(g.fase, *g.mapa, &avisos);
        EXPECT_TRUE(falhas.empty()) << falhas.size() << " falhas:\n" << VerificadorGrade::relatorio(falhas);
        if (!avisos.empty()) std::cout << VerificadorGrade::relatorio(avisos);
    }
}

void conferir_arquivos(std::span<const Grade> grades) {
    for (const auto& g : grades) {
        const auto texto = texto_do_arquivo(g.arquivo);
        // Ends the whole loop at the first unreadable file, before the optional is dereferenced.
        ASSERT_TRUE(texto) << g.arquivo;
        EXPECT_EQ(*g.mapa, "\n" + *texto) << g.fase;
    }
}

void conferir(const Mudanca& m, const std::string& mapa, std::string* texto) {
    auto linhas = VerificadorGrade::linhas_da_grade(mapa);
    m.mudar(linhas);
    auto falhas = verificar(m.fase, juntar(linhas));
    ASSERT_FALSE(falhas.empty());
    const auto* f = achar(falhas, m.regra, m.x, m.y);
    ASSERT_NE(f, nullptr) << "sem a falha esperada; houve:\n" << VerificadorGrade::relatorio(falhas);
    const std::string t = f->texto();
    EXPECT_NE(t.find("fase " + std::string(m.fase)), std::string::npos) << t;
    EXPECT_NE(t.find("\"" + std::string(m.regra) + "\""), std::string::npos) << t;
    if (texto) *texto = t;
}

}  // namespace grade_de_teste
