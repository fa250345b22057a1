/*
 * Chooses grid, railway tile set and layers ahead of the builder's start-up.
 */
#include "scripts/fase_1_4.hpp"

#include "scripts/mapas/mapa_1_4.hpp"

void Fase14::_ready() {
    mapa = Mapa14::MAPA;
    tileset = "trilhos_ferrovia";
    parallax = {"telhados_cidade", "vegetacao"};
    ConstrutorFase::_ready();
}
