/*
 * Hands its grid and id E03 to _iniciar, which starts the builder.
 */
#include "scripts/fase_E03.hpp"

#include "scripts/mapas/mapa_e_03.hpp"

void FaseE03::_ready() { _iniciar(MapaE03::MAPA, "E03"); }
