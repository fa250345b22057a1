/*
 * Hands its grid and id E07 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E07.hpp"

#include "scripts/mapas/mapa_e_07.hpp"

void FaseE07::_ready() { _iniciar(MapaE07::MAPA, "E07"); }
