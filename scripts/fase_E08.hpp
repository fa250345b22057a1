#pragma once
// The configuration of the star challenge "Selo 8" (challenge id "E08").
#include "scripts/fase_desafio.hpp"

class FaseE08 : public FaseDesafio {
public:
    void _ready() override;
};
