/*
 * Sets grid, tile set and two layers before the builder runs.
 */
#include "scripts/fase_3_1.hpp"

#include "scripts/mapas/mapa_3_1.hpp"

void Fase31::_ready() {
    mapa = Mapa31::MAPA;
    tileset = "ponte_madeira";
    parallax = {"represa", "zoo_aves"};
    ConstrutorFase::_ready();
}
