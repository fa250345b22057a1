/*
 * Hands its grid and id E01 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E01.hpp"

#include "scripts/mapas/mapa_e_01.hpp"

void FaseE01::_ready() { _iniciar(MapaE01::MAPA, "E01"); }
