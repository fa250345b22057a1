/*
 * Sets the arena's grid, tiles and one layer, then starts the builder.
 */
#include "scripts/fase_3_2.hpp"

#include "scripts/mapas/mapa_3_2.hpp"

void Fase32::_ready() {
    mapa = Mapa32::MAPA;
    tileset = "ponte_madeira";
    parallax = {"represa"};
    ConstrutorFase::_ready();
}
