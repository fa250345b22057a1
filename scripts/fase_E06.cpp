/*
 * Hands its grid and id E06 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E06.hpp"

#include "scripts/mapas/mapa_e_06.hpp"

void FaseE06::_ready() { _iniciar(MapaE06::MAPA, "E06"); }
