/*
 * Gives the builder its grid, indoor tile set and two layers.
 */
#include "scripts/fase_1_3.hpp"

#include "scripts/mapas/mapa_1_3.hpp"

void Fase13::_ready() {
    mapa = Mapa13::MAPA;
    tileset = "mercado_interior";
    parallax = {"telhados_cidade", "multidao"};
    ConstrutorFase::_ready();
}
