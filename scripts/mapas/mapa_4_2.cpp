/*
 * Joins a leading line break and the embedded mapa_4_2 rows into MAPA.
 */
#include "scripts/mapas/mapa_4_2.hpp"

extern const char* const MAPA_TXT_mapa_4_2;

const std::string Mapa42::MAPA = std::string("\n") + MAPA_TXT_mapa_4_2;
