#pragma once
#include "tela.hpp"

// The walking enemies: the henchman, the cheese wheel, the ice pop and the
// pigeon. Each stands on the bottom centre of its picture.
class DesenhoInimigos {
public:
    static Tela capanga();    // 20 x 32, front view
    static Tela queijeiro();  // 16 x 16, a wheel that spins
    static Tela sacole();     // 16 x 20
    static Tela pombo();      // 16 x 14, facing right
};
