/*
 * Assigns grid, tile set and two layers, then runs the builder's start-up.
 */
#include "scripts/fase_5_1.hpp"

#include "scripts/mapas/mapa_5_1.hpp"

void Fase51::_ready() {
    mapa = Mapa51::MAPA;
    tileset = "recanto";
    parallax = {"recanto_japones", "fonte_dos_amores"};
    ConstrutorFase::_ready();
}
