#pragma once
#include "tela.hpp"

// Interface pictures: the HUD icons and the title banner's plaque.
class DesenhoInterface {
public:
    static constexpr int LARGURA_BANNER = 156;
    static constexpr int ALTURA_BANNER = 46;

    static Tela gota();            // 8 x 8
    static Tela garrafa();         // 12 x 16
    static Tela coracao(bool cheio);  // 12 x 12
    static Tela cristal(bool pego);   // 12 x 12
    static Tela banner();
};
