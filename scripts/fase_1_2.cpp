/*
 * Sets its three level fields first, then runs the builder's start-up.
 */
#include "scripts/fase_1_2.hpp"

#include "scripts/mapas/mapa_1_2.hpp"

void Fase12::_ready() {
    mapa = Mapa12::MAPA;
    tileset = "feira";
    parallax = {"telhados_cidade", "multidao"};
    ConstrutorFase::_ready();
}
