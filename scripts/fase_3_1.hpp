#pragma once
// The configuration of level 3-1: its grid, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase31 : public ConstrutorFase {
public:
    void _ready() override;
};
