#pragma once
// The configuration of the star challenge "Selo 6" (challenge id "E06").
#include "scripts/fase_desafio.hpp"

class FaseE06 : public FaseDesafio {
public:
    void _ready() override;
};
