/*
 * Sets the star grid and backdrop directly, without going through FaseDesafio.
 */
#include "scripts/fase_E.hpp"

#include "scripts/mapas/mapa_e.hpp"

void FaseE::_ready() {
    mapa = MapaE::MAPA;
    tileset = "estrela";
    parallax = {"ceu_estrelado", "planalto_crateras"};
    ConstrutorFase::_ready();
}
