/*
 * Sets MAPA to a line break followed by the embedded mapa_e_07 rows.
 */
#include "scripts/mapas/mapa_e_07.hpp"

extern const char* const MAPA_TXT_mapa_e_07;

const std::string MapaE07::MAPA = std::string("\n") + MAPA_TXT_mapa_e_07;
