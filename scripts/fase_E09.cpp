/*
 * Hands its grid and id E09 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E09.hpp"

#include "scripts/mapas/mapa_e_09.hpp"

void FaseE09::_ready() { _iniciar(MapaE09::MAPA, "E09"); }
