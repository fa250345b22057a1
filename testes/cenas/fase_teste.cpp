/*
 * Registers test levels built from grid files: the registered factory makes a FaseTeste that
 * carries the grid's name and the adjustment, and the grid is read only when _ready runs.
 */
#include "testes/cenas/fase_teste.hpp"

#include <memory>

#include "cenas/fases/cena_fase.hpp"
#include "motor/platform/files.hpp"

std::string FaseTeste::grade(const std::string& nome) {
    std::string texto;
    motor::read_text_file(std::string(VAPREIRA_FONTE) + "/testes/grades/" + nome + ".txt", texto);
    return texto;
}

void FaseTeste::registrar(const std::string& id, const std::string& grade_nome,
                          std::function<void(FaseTeste&)> ajuste) {
    cenas::registrar_fase(id, [grade_nome, ajuste]() -> std::unique_ptr<ConstrutorFase> {
        auto f = std::make_unique<FaseTeste>();
        f->grade_nome = grade_nome;
        f->ajuste = ajuste;
        return f;
    });
}

void FaseTeste::_ready() {
    mapa = grade(grade_nome);
    tileset = "praca_dia";
    parallax = {"telhados_cidade", "vegetacao"};
    // Runs after the defaults, so it can replace them, and before the builder's own _ready.
    if (ajuste) ajuste(*this);
    ConstrutorFase::_ready();
}
