#pragma once
#include <string>
#include <vector>

#include "tela.hpp"

// The tile sets: one row of 16 x 16 tiles, grass (0), earth (1), step (2),
// solid block (3), one-way platform (4) and, for the grass-edge sets, grass
// open to the left (5) and to the right (6). Every tile joins its neighbours
// seamlessly: textures repeat every 16 px in both directions.
class DesenhoTerreno {
public:
    static constexpr int TILE = 16;
    static constexpr int TILES_SIMPLES = 5;
    static constexpr int TILES_COM_BORDAS = 7;

    static const std::vector<std::string>& nomes();
    static bool tem_bordas(const std::string& nome);
    static Tela tileset(const std::string& nome);
};
