/*
 * Hands its grid and id E05 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E05.hpp"

#include "scripts/mapas/mapa_e_05.hpp"

void FaseE05::_ready() { _iniciar(MapaE05::MAPA, "E05"); }
