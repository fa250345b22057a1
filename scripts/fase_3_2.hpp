#pragma once
// The configuration of level 3-2, a boss arena: its grid, tile set and
// background layers.
#include "scripts/construtor_fase.hpp"

class Fase32 : public ConstrutorFase {
public:
    void _ready() override;
};
