#pragma once
// The configuration of level 6-1: its grid, mountain layer, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase61 : public ConstrutorFase {
public:
    void _ready() override;
};
