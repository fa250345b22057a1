#pragma once
// The configuration of level 2-2: its grid, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase22 : public ConstrutorFase {
public:
    void _ready() override;
};
