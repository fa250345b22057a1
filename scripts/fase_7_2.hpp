#pragma once
// The configuration of level 7-2, the arena of the engine number 13: its grid,
// tile set and background layers.
#include "scripts/construtor_fase.hpp"

class Fase72 : public ConstrutorFase {
public:
    void _ready() override;
};
