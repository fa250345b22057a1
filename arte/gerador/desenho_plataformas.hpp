#pragma once
#include "tela.hpp"

// Platforms and the pieces that move the player: buoy, lotus pad, cable
// car, light platform, crumbling floor, crate, balloon stone, trampoline,
// and the push zones' strips (water current, petal wind, air duct).
class DesenhoPlataformas {
public:
    static constexpr int LARGURA_ZONA = 96;  // one frame of a push zone
    static constexpr int ALTURA_ZONA = 48;
    static constexpr int QUADROS_ZONA = 4;

    static Tela boia();                   // 32 x 10
    static Tela lotus();                  // 32 x 10
    static Tela teleferico();             // 32 x 10
    static Tela luz_ritmica();            // 16 x 8
    static Tela piso(bool cedendo);       // 64 x 10
    static Tela engradado();              // 16 x 16
    static Tela pedra_balao(bool cheia);  // 64 x 32
    static Tela trampolim();              // 32 x 16
    // Strips of QUADROS_ZONA frames of LARGURA_ZONA x ALTURA_ZONA.
    static Tela correnteza();
    static Tela vento_petalas();
    static Tela duto_ar();
};
