/*
 * Hands its grid and id E13 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E13.hpp"

#include "scripts/mapas/mapa_e_13.hpp"

void FaseE13::_ready() { _iniciar(MapaE13::MAPA, "E13"); }
