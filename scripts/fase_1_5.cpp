/*
 * Sets only grid and tile set; parallax keeps its inherited value.
 */
#include "scripts/fase_1_5.hpp"

#include "scripts/mapas/mapa_1_5.hpp"

void Fase15::_ready() {
    mapa = Mapa15::MAPA;
    tileset = "balneario_subsolo";
    ConstrutorFase::_ready();
}
