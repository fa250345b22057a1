#pragma once
// The configuration of the star challenge "Selo 3" (challenge id "E03").
#include "scripts/fase_desafio.hpp"

class FaseE03 : public FaseDesafio {
public:
    void _ready() override;
};
