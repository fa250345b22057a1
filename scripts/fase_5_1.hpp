#pragma once
// The configuration of level 5-1: its grid, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase51 : public ConstrutorFase {
public:
    void _ready() override;
};
