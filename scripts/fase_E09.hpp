#pragma once
// The configuration of the star challenge "Selo 9" (challenge id "E09").
#include "scripts/fase_desafio.hpp"

class FaseE09 : public FaseDesafio {
public:
    void _ready() override;
};
