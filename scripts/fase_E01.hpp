#pragma once
// The configuration of the star challenge "Selo 1" (challenge id "E01").
#include "scripts/fase_desafio.hpp"

class FaseE01 : public FaseDesafio {
public:
    void _ready() override;
};
