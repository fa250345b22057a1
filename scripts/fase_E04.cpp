/*
 * Hands its grid and id E04 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E04.hpp"

#include "scripts/mapas/mapa_e_04.hpp"

void FaseE04::_ready() { _iniciar(MapaE04::MAPA, "E04"); }
