#pragma once
// The configuration of level 1-3: its grid, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase13 : public ConstrutorFase {
public:
    void _ready() override;
};
