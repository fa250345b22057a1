#pragma once
// The configuration of the star challenge "Selo 2" (challenge id "E02").
#include "scripts/fase_desafio.hpp"

class FaseE02 : public FaseDesafio {
public:
    void _ready() override;
};
