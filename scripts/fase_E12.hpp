#pragma once
// The configuration of the star challenge "Selo 12" (challenge id "E12").
#include "scripts/fase_desafio.hpp"

class FaseE12 : public FaseDesafio {
public:
    void _ready() override;
};
