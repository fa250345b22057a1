#pragma once
#include "tela.hpp"

// The boss machines: the steam pipe, the boss valves, the 1-5 boss's
// bubble, main valve and the updraft's mist.
class DesenhoChefes {
public:
    static constexpr int CANO_L = 24, CANO_A = 128;
    static constexpr int VALVULA_L = 16, VALVULA_A = 12;
    static constexpr int BOLHA_L = 20, BOLHA_A = 8;
    static constexpr int REGISTRO_L = 32, REGISTRO_A = 16;
    static constexpr int NEVOA_L = 48, NEVOA_A = 64;

    static Tela cano();                     // 24 x 128, the mouth is its bottom centre
    static Tela valvula(bool aberta);       // 16 x 12, stands on its bottom centre
    static Tela bolha();                    // 20 x 8, stands on its bottom centre
    static Tela registro_principal();       // 32 x 16, the big wheel of the main valve
    static Tela correnteza_nevoa();         // 48 x 64, repeats seamlessly upward
};
