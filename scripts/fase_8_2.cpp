/*
 * Keeps level 8-1's tile set but uses one layer of its own.
 */
#include "scripts/fase_8_2.hpp"

#include "scripts/mapas/mapa_8_2.hpp"

void Fase82::_ready() {
    mapa = Mapa82::MAPA;
    tileset = "mina_ferro";
    parallax = {"camara_magma"};
    ConstrutorFase::_ready();
}
