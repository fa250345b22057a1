#pragma once
// The configuration of level 8-2, the last level: Barão Crisólito's arena,
// with its grid, tile set and background layer.
#include "scripts/construtor_fase.hpp"

class Fase82 : public ConstrutorFase {
public:
    void _ready() override;
};
