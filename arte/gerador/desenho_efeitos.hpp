#pragma once
#include "tela.hpp"

// Particle and flash pictures of arte/fx: soft, light, no outline.
class DesenhoEfeitos {
public:
    static Tela poeira_pouso();   // 12 x 6
    static Tela brilho(int lado); // a four-pointed sparkle, lado x lado
    static Tela petala();         // 6 x 6
    static Tela vapor();          // 20 x 20
    static Tela nevoa();          // 48 x 64, repeats vertically
};
