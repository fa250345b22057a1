#pragma once
#include "tela.hpp"

// Barão Crisólito in his steam suit: the iron armour he climbs into in the
// last fight, his face under its glass dome.
class DesenhoBarao {
public:
    static constexpr int LARGURA = 48, ALTURA = 52;

    // 48 x 52, drawn from its top-left corner like his own picture (48 x 44);
    // the suit's boots reach 8 px lower, to the floor.
    static Tela traje();
};
