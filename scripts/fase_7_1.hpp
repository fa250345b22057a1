#pragma once
// The configuration of level 7-1: its grid, tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase71 : public ConstrutorFase {
public:
    void _ready() override;
};
