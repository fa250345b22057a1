#pragma once
#include "tela.hpp"

// Fountains, valves, hidden bridges, levers, gates and pressure plates.
class DesenhoFontes {
public:
    // The fountain's water, by kind.
    enum class Agua { SECA, SULFUROSA, GASOSA, FERRO, FERRO_TRANCADA };

    static Tela fonte(Agua agua);         // 24 x 32, standing on its bottom row
    static Tela respingo();               // 4 x 4, a droplet of the jet
    static Tela valvula(bool aberta);     // 16 x 16
    static Tela ponte_oculta();           // 160 x 8
    static Tela alavanca(bool aberta);    // 16 x 24
    static Tela portao();                 // 16 x 16
    static Tela portao_duplo();           // 16 x 64
    static Tela placa(bool ativa);        // 32 x 8
};
