/*
 * Hands its grid and id E10 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E10.hpp"

#include "scripts/mapas/mapa_e_10.hpp"

void FaseE10::_ready() { _iniciar(MapaE10::MAPA, "E10"); }
