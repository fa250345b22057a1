/*
 * Sets serra besides the usual grid, tiles and layers, then starts the builder.
 */
#include "scripts/fase_6_1.hpp"

#include "scripts/mapas/mapa_6_1.hpp"

void Fase61::_ready() {
    mapa = Mapa61::MAPA;
    serra = "serra_anelar_lisa";
    tileset = "serra";
    parallax = {"sao_domingos_topo", "nuvens"};
    ConstrutorFase::_ready();
}
