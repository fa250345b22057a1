#pragma once
// Helpers for the tests of the level grids: a group of levels' grids and
// their text files, and grids with one cell changed run through the checker.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scripts/verificador_grade.hpp"

namespace grade_de_teste {

using Linhas = std::vector<std::string>;
using Falhas = std::vector<VerificadorGrade::Falha>;
using Mudar = std::function<void(Linhas&)>;

// One level's grid: its name, its text file in scripts/mapas (without
// ".txt") and the grid the game builds from.
struct Grade {
    const char* fase;
    const char* arquivo;
    const std::string* mapa;
};

// The grid of `fase` among `grades`; a test failure and an empty grid when
// it is not there.
const std::string& mapa_da_fase(std::span<const Grade> grades, const std::string& fase);

// The text of scripts/mapas/<arquivo>.txt, or nothing when it cannot be read.
std::optional<std::string> texto_do_arquivo(const std::string& arquivo);

// The rows joined back into a grid text, with a line break before each row
// and after the last.
std::string juntar(const Linhas& linhas);

// The failures of `mapa` against the sheet of `fase`, the warnings of the
// soft figures into `avisos` when it is given.
Falhas verificar(const std::string& fase, const std::string& mapa, Falhas* avisos = nullptr);

// The failure of rule `regra` at cell (x, y) (-1, -1: the one without a
// cell), or null.
const VerificadorGrade::Falha* achar(const Falhas& falhas, const std::string& regra, int x, int y);
// The first failure of rule `regra`, at whatever cell, or null.
const VerificadorGrade::Falha* achar_regra(const Falhas& falhas, const std::string& regra);

// How many times the glyph stands in the grid.
int contar(const std::string& mapa, char glifo);

// One cell changed. `por`: `depois` written where `antes` stands; `mover`:
// the piece at (x0, y0) moved to the empty cell (x1, y1); `alargar`: both
// ground rows of column x opened (a pit one column wider).
Mudar por(int x, int y, char antes, char depois);
Mudar mover(int x0, int y0, int x1, int y1);
Mudar alargar(int x);

// Every grid passes the checker of its level; the warnings of the soft
// figures are printed for whoever reads the log.
void conferir_grades(std::span<const Grade> grades);
// Every grid is its text file with one line break before it.
void conferir_arquivos(std::span<const Grade> grades);

// A grid changed by `mudar`, and the failure the level's checker must report.
struct Mudanca {
    const char* nome;
    const char* fase;
    Mudar mudar;
    const char* regra;
    int x, y;
};

// Changes `mapa` as `m` says and runs the checker of `m.fase`: the failure
// `m.regra` at (m.x, m.y) must be there, and its text must name the level and
// the rule. That text goes to `texto` when it is given.
void conferir(const Mudanca& m, const std::string& mapa, std::string* texto = nullptr);

}  // namespace grade_de_teste
