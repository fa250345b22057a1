/*
 * Hands its grid and id E11 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E11.hpp"

#include "scripts/mapas/mapa_e_11.hpp"

void FaseE11::_ready() { _iniciar(MapaE11::MAPA, "E11"); }
