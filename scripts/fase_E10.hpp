#pragma once
// The configuration of the star challenge "Selo 10" (challenge id "E10").
#include "scripts/fase_desafio.hpp"

class FaseE10 : public FaseDesafio {
public:
    void _ready() override;
};
