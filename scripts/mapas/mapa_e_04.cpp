/*
 * Joins a leading line break and the embedded mapa_e_04 rows into MAPA.
 */
#include "scripts/mapas/mapa_e_04.hpp"

extern const char* const MAPA_TXT_mapa_e_04;

const std::string MapaE04::MAPA = std::string("\n") + MAPA_TXT_mapa_e_04;
