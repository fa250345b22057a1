#pragma once
#include <functional>
#include <string>

#include "tela.hpp"

// One picture of the game: its resource path ("arte/..."), the size its users
// expect, its layout as written in the manifest, and how it is drawn.
//
// Layouts: "imagem" (a plain picture), "faixa N" (one row of N equal frames),
// "tiles N" (one row of N 16 x 16 tiles), "folha LxA n0,n1,..." (cells of L x A,
// row r holding n_r frames from column 0), "camada" (a background layer that
// repeats sideways every 480 px).
struct Figura {
    std::string caminho;
    int largura = 0;
    int altura = 0;
    std::string layout;
    std::function<Tela()> desenhar;
};
