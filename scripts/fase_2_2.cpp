/*
 * Configures the level with a single background layer, then starts the builder.
 */
#include "scripts/fase_2_2.hpp"

#include "scripts/mapas/mapa_2_2.hpp"

void Fase22::_ready() {
    mapa = Mapa22::MAPA;
    tileset = "cassino";
    parallax = {"salao_cassino"};
    ConstrutorFase::_ready();
}
