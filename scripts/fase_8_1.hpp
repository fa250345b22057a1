#pragma once
// The configuration of level 8-1: its grid, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase81 : public ConstrutorFase {
public:
    void _ready() override;
};
