#pragma once
#include "tela.hpp"

// Level pieces: checkpoint post, exit sign, life stall, and the drop and
// crystal that the level scenes put on their "Sprite".
class DesenhoObjetos {
public:
    static Tela checkpoint(bool aceso);  // 16 x 32
    static Tela saida();                 // 28 x 32
    static Tela vendedor_loja();         // 40 x 44
    static Tela gota();                  // 10 x 12
    static Tela cristal();               // 14 x 16
};
