/*
 * Sets grid, railway tiles and two layers, then runs the builder's start-up.
 */
#include "scripts/fase_7_1.hpp"

#include "scripts/mapas/mapa_7_1.hpp"

void Fase71::_ready() {
    mapa = Mapa71::MAPA;
    tileset = "trilhos_ferrovia";
    parallax = {"estacao_velha", "acampamento"};
    ConstrutorFase::_ready();
}
