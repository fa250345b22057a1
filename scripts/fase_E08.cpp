/*
 * Hands its grid and id E08 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E08.hpp"

#include "scripts/mapas/mapa_e_08.hpp"

void FaseE08::_ready() { _iniciar(MapaE08::MAPA, "E08"); }
