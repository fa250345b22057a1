/*
 * Differs from level 6-1 only in its grid; serra, tiles and layers match.
 */
#include "scripts/fase_6_2.hpp"

#include "scripts/mapas/mapa_6_2.hpp"

void Fase62::_ready() {
    mapa = Mapa62::MAPA;
    serra = "serra_anelar_lisa";
    tileset = "serra";
    parallax = {"sao_domingos_topo", "nuvens"};
    ConstrutorFase::_ready();
}
