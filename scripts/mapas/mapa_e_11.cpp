/*
 * Sets MAPA to a line break followed by the embedded mapa_e_11 rows.
 */
#include "scripts/mapas/mapa_e_11.hpp"

extern const char* const MAPA_TXT_mapa_e_11;

const std::string MapaE11::MAPA = std::string("\n") + MAPA_TXT_mapa_e_11;
