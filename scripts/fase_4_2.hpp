#pragma once
// The configuration of level 4-2, a boss arena: its grid, tile set and
// background layers.
#include "scripts/construtor_fase.hpp"

class Fase42 : public ConstrutorFase {
public:
    void _ready() override;
};
