#pragma once
#include "tela.hpp"

// The plain pipe bosses: the Dínamo of 4-2, a power-station generator come
// alive, and the Rei dos Urubus of 6-2, a crowned vulture hovering over the
// middle pipe.
class DesenhoDinamo {
public:
    static constexpr int DINAMO_L = 80, DINAMO_A = 64;  // each of the 2 frames
    static constexpr int URUBU_L = 96, URUBU_A = 64;    // each of the 2 frames

    static Tela dinamo();      // 2 frames, each standing on its bottom centre
    static Tela rei_urubus();  // 2 frames, each standing on its bottom centre, in the air
};
