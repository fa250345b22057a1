#pragma once
// The configuration of the star challenge "Selo 11" (challenge id "E11").
#include "scripts/fase_desafio.hpp"

class FaseE11 : public FaseDesafio {
public:
    void _ready() override;
};
