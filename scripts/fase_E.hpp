#pragma once
// The configuration of the star level E: its grid on the star tile set under
// the starry sky. No screen opens it; its exit leads back to the world map.
#include "scripts/construtor_fase.hpp"

class FaseE : public ConstrutorFase {
public:
    void _ready() override;
};
