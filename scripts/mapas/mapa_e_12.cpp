/*
 * Joins a leading line break and the embedded mapa_e_12 rows into MAPA.
 */
#include "scripts/mapas/mapa_e_12.hpp"

extern const char* const MAPA_TXT_mapa_e_12;

const std::string MapaE12::MAPA = std::string("\n") + MAPA_TXT_mapa_e_12;
