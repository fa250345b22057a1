#pragma once
#include "tela.hpp"

// The Croupier of 2-2: its floating dealer's body, its roulette ball, its
// two shadows and its tall casino pipes, unlit and lit.
class DesenhoCroupier {
public:
    static constexpr int CORPO_L = 72, CORPO_A = 80;
    static constexpr int ALTURA_DESENHO = 64;           // the rows the body fills, at the bottom
    static constexpr int BOLINHA = 14;                 // each of the 2 frames
    static constexpr int SOMBRA_L = 20, SOMBRA_A = 20;  // each of the 2 frames
    static constexpr int CANO_L = 24, CANO_A = 16;

    static Tela corpo();                // stands on its bottom centre, floats in the air
    static Tela bolinha();              // 2 frames, each centred
    static Tela sombra();               // 2 frames, each standing on its bottom centre
    static Tela cano(bool aceso);       // centred on the pipe's mouth
};
