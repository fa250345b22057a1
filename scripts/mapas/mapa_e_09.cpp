/*
 * Fills MAPA from the embedded mapa_e_09 rows, with a line break first.
 */
#include "scripts/mapas/mapa_e_09.hpp"

extern const char* const MAPA_TXT_mapa_e_09;

const std::string MapaE09::MAPA = std::string("\n") + MAPA_TXT_mapa_e_09;
