/*
 * Joins a leading line break and the embedded mapa_7_1 rows into MAPA.
 */
#include "scripts/mapas/mapa_7_1.hpp"

extern const char* const MAPA_TXT_mapa_7_1;

const std::string Mapa71::MAPA = std::string("\n") + MAPA_TXT_mapa_7_1;
