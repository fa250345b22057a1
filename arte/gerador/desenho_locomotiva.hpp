#pragma once
#include "tela.hpp"

// The body of the 7-2 boss: old engine number 13, facing left towards the
// fight, standing on its wheels.
class DesenhoLocomotiva {
public:
    static constexpr int LARGURA = 176, ALTURA = 95;

    static Tela corpo();  // 176 x 95, stands on its bottom centre
};
