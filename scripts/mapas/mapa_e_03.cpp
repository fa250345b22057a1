/*
 * Sets MAPA to a line break followed by the embedded mapa_e_03 rows.
 */
#include "scripts/mapas/mapa_e_03.hpp"

extern const char* const MAPA_TXT_mapa_e_03;

const std::string MapaE03::MAPA = std::string("\n") + MAPA_TXT_mapa_e_03;
