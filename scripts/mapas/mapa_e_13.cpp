/*
 * Fills MAPA from the embedded mapa_e_13 rows, with a line break first.
 */
#include "scripts/mapas/mapa_e_13.hpp"

extern const char* const MAPA_TXT_mapa_e_13;

const std::string MapaE13::MAPA = std::string("\n") + MAPA_TXT_mapa_e_13;
