#pragma once
// The configuration of the star challenge "Selo 4" (challenge id "E04").
#include "scripts/fase_desafio.hpp"

class FaseE04 : public FaseDesafio {
public:
    void _ready() override;
};
