#pragma once
#include "tela.hpp"

// The companions: Pipoca, the little bird who pulls levers, and Antonia, the
// donkey the player rides. Both face right; the game mirrors them.
class DesenhoCompanheiros {
public:
    static constexpr int QUADRO_PIPOCA = 14;
    // Pipoca's sheet: 14 x 14 cells, one row per animation: "ombro" (4),
    // "mirando" (2), "voando" (4), "puxando" (4).
    static Tela pipoca();
    static const char* layout_pipoca() { return "folha 14x14 4,2,4,4"; }

    static constexpr int LARGURA_ANTONIA = 28;
    static constexpr int ALTURA_ANTONIA = 24;
    // Antonia: two walking frames side by side, standing on the bottom edge.
    static Tela antonia();
};
