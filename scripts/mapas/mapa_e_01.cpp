/*
 * Fills MAPA from the embedded mapa_e_01 rows, with a line break first.
 */
#include "scripts/mapas/mapa_e_01.hpp"

extern const char* const MAPA_TXT_mapa_e_01;

const std::string MapaE01::MAPA = std::string("\n") + MAPA_TXT_mapa_e_01;
