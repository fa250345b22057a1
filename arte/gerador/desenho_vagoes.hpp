#pragma once
#include "tela.hpp"

// The mine's moving hazards and rides: the runaway cart, the rising magma
// and the loose wagon that a steam burst couples.
class DesenhoVagoes {
public:
    static constexpr int CARRINHO_L = 28, CARRINHO_A = 20;
    static constexpr int MAGMA_QUADROS = 4, MAGMA_L = 16, MAGMA_A = 224;
    static constexpr int VAGAO_L = 96, VAGAO_A = 16;

    static Tela vagonete();                // 28 x 20, heading right, stands on its bottom centre
    static Tela magma();                   // 4 frames of 16 x 224 side by side, a bubbling column
    static Tela vagao(bool engatado);      // 96 x 16, the wagon's deck is its top edge
};
