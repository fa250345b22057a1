/*
 * Hands its grid and id E12 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E12.hpp"

#include "scripts/mapas/mapa_e_12.hpp"

void FaseE12::_ready() { _iniciar(MapaE12::MAPA, "E12"); }
