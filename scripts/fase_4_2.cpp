/*
 * Sets the arena's grid, tiles and single layer before the builder starts.
 */
#include "scripts/fase_4_2.hpp"

#include "scripts/mapas/mapa_4_2.hpp"

void Fase42::_ready() {
    mapa = Mapa42::MAPA;
    tileset = "usina";
    parallax = {"usina_ruinas"};
    ConstrutorFase::_ready();
}
