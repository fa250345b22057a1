/*
 * Shares tile set and layers with level 7-1; only the grid differs.
 */
#include "scripts/fase_7_2.hpp"

#include "scripts/mapas/mapa_7_2.hpp"

void Fase72::_ready() {
    mapa = Mapa72::MAPA;
    tileset = "trilhos_ferrovia";
    parallax = {"estacao_velha", "acampamento"};
    ConstrutorFase::_ready();
}
