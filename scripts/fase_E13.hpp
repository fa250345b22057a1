#pragma once
// The configuration of the star challenge "Selo 13" (challenge id "E13").
#include "scripts/fase_desafio.hpp"

class FaseE13 : public FaseDesafio {
public:
    void _ready() override;
};
