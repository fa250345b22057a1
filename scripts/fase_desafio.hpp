#pragma once
// FaseDesafio: what the thirteen star challenges share. Each one is played
// with mirrored controls and without checkpoints on the star tile set and the
// starry backdrop; a challenge's own configuration names only its grid and
// its challenge id ("E01" ... "E13").
#include <string>

#include "scripts/construtor_fase.hpp"

class FaseDesafio : public ConstrutorFase {
public:
    static constexpr const char* TILESET = "estrela";
    static constexpr const char* CEU = "ceu_estrelado";
    static constexpr const char* PLANALTO = "planalto_crateras";

protected:
    // Sets the fields in their order and runs the builder's start-up.
    void _iniciar(const std::string& grade, const std::string& id);
};
