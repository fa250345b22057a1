#pragma once
#include "tela.hpp"

// The Jaú do Fundo of 3-2: the great river catfish resting on the bottom,
// and the hooks dangling above the floor, plain and marked.
class DesenhoJau {
public:
    static constexpr int CORPO_L = 128, CORPO_A = 64;  // each of the 2 frames
    static constexpr int ANZOL_L = 16, ANZOL_A = 40;

    static Tela corpo();              // 2 frames, each standing on its bottom centre
    static Tela anzol(bool correto);  // stands on its bottom centre; its line runs up
};
