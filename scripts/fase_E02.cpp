/*
 * Hands its grid and id E02 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E02.hpp"

#include "scripts/mapas/mapa_e_02.hpp"

void FaseE02::_ready() { _iniciar(MapaE02::MAPA, "E02"); }
