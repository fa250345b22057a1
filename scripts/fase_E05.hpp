#pragma once
// The configuration of the star challenge "Selo 5" (challenge id "E05").
#include "scripts/fase_desafio.hpp"

class FaseE05 : public FaseDesafio {
public:
    void _ready() override;
};
