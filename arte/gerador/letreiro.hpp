#pragma once
#include <string_view>

#include "tela.hpp"

// A tiny 3 x 5 pixel font (capitals, digits and _ . / - :) for labels drawn into pictures.
class Letreiro {
public:
    static constexpr int LARGURA_LETRA = 3;
    static constexpr int ALTURA_LETRA = 5;
    static constexpr int ESPACO = 1;

    static void escrever(Tela& tela, int x, int y, std::string_view texto, Cor cor, int escala = 1);
    static int largura(std::string_view texto, int escala = 1);
};
