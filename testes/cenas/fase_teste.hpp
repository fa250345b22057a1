#pragma once
// A level configuration for the scene tests: a grid of testes/grades, a tile
// set and two background layers, and whatever a test adjusts before the
// builder starts.
#include <functional>
#include <string>

#include "scripts/construtor_fase.hpp"

class FaseTeste : public ConstrutorFase {
public:
    // The text of testes/grades/<nome>.txt.
    static std::string grade(const std::string& nome);
    // Registers the level scene of `id` with this configuration.
    static void registrar(const std::string& id, const std::string& grade_nome,
                          std::function<void(FaseTeste&)> ajuste = {});

    std::string grade_nome;
    std::function<void(FaseTeste&)> ajuste;

    void _ready() override;
};
