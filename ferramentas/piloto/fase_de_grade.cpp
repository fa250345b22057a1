/*
 * Registers a scene factory that holds a grid text; each level it makes takes that text as its map
 * before ConstrutorFase::_ready runs.
 */
#include "ferramentas/piloto/fase_de_grade.hpp"

#include <memory>

#include "cenas/fases/cena_fase.hpp"

void FaseDeGrade::registrar(const std::string& grade) {
    cenas::registrar_fase(ID, [grade]() -> std::unique_ptr<ConstrutorFase> {
        auto f = std::make_unique<FaseDeGrade>();
        f->grade = grade;
        return f;
    });
}

void FaseDeGrade::_ready() {
    mapa = grade;
    tileset = TILESET;
    ConstrutorFase::_ready();
}
