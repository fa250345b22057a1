#pragma once
// The configuration of level 1-4: its grid, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase14 : public ConstrutorFase {
public:
    void _ready() override;
};
