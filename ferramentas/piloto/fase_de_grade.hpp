#pragma once
// FaseDeGrade: a level opened from a grid file, for trying the search on a
// grid that is not one of the game's levels (a test grid, a changed copy).
#include <string>

#include "scripts/construtor_fase.hpp"

class FaseDeGrade : public ConstrutorFase {
public:
    static constexpr const char* ID = "Grade";
    static constexpr const char* TILESET = "praca_dia";

    // Registers the scene cenas/fases/fase_Grade with this grid text.
    static void registrar(const std::string& grade);

    std::string grade;

    void _ready() override;
};
