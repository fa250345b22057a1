#pragma once
#include "tela.hpp"

// Scenery and obstacles of the later levels: the breakable rock and the
// iron wall, the lantern battery, the talking characters and the billboard's
// advertising picture.
class DesenhoCenario {
public:
    static constexpr int LARGURA_PESSOA = 24;
    static constexpr int LARGURA_BARAO = 48;
    static constexpr int ALTURA_PESSOA = 44;
    static constexpr int LARGURA_ANUNCIO = 152;
    static constexpr int ALTURA_ANUNCIO = 72;

    static Tela rocha();            // 16 x 16
    static Tela parede_ferro();     // 16 x 64
    static Tela pilha_lanterna();   // 24 x 12: two frames of 12 x 12
    static Tela seu_bernardes();    // 24 x 44
    static Tela dona_rosa();        // 24 x 44
    static Tela vendedor_doce();    // 24 x 44
    static Tela vendedor_pastel();  // 24 x 44
    static Tela barao_crisolito();  // 48 x 44
    static Tela anuncie_aqui();     // 152 x 72, opaque (written as JPG)
};
