#pragma once
// FichasGrade: what the design of each level says of its
// grid, as sheets for VerificadorGrade: sizes, key cells, glyph counts, blocks,
// pits, drops per stretch and the level's own rules.
#include <string>
#include <vector>

#include "scripts/verificador_desafio.hpp"
#include "scripts/verificador_grade.hpp"

class FichasGrade {
public:
    // The sheets of 1-1, 1-2, 1-3, 1-4, 1-5, 2-1 and 2-2, in that order.
    static const std::vector<VerificadorGrade::Ficha>& mundos_1_2();
    // The sheets of the long levels 3-1, 4-1 and 7-1, in that order.
    static const std::vector<VerificadorGrade::Ficha>& longas_3_4_7();
    // The sheet of the star level E.
    static const VerificadorGrade::Ficha& estrela();
    // The sheets of the boss arenas 7-2 and 8-2, in that order.
    static const std::vector<VerificadorGrade::Ficha>& arenas_7_8();
    // The sheets of 5-1, 6-1 and 8-1, in that order.
    static const std::vector<VerificadorGrade::Ficha>& longas_5_6_8();
    // The sheets of the boss arenas 3-2, 4-2 and 6-2, in that order.
    static const std::vector<VerificadorGrade::Ficha>& arenas_3_4_6();
    // The sheet of one level id, or null.
    static const VerificadorGrade::Ficha* da_fase(const std::string& fase);
    // The sheets of the star challenges "E01" to "E13", in that order.
    static const std::vector<VerificadorDesafio::Ficha>& desafios();
};
