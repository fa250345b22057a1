/*
 * Fills in grid, tile set and layers before the builder starts.
 */
#include "scripts/fase_1_1.hpp"

#include "scripts/mapas/mapa_1_1.hpp"

void Fase11::_ready() {
    mapa = Mapa11::MAPA;
    tileset = "praca_dia";
    parallax = {"telhados_cidade", "vegetacao"};
    ConstrutorFase::_ready();
}
