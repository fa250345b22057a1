#pragma once
// The configuration of the star challenge "Selo 7" (challenge id "E07").
#include "scripts/fase_desafio.hpp"

class FaseE07 : public FaseDesafio {
public:
    void _ready() override;
};
