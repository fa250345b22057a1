/*
 * Joins a leading line break and the embedded mapa_1_3 rows into MAPA.
 */
#include "scripts/mapas/mapa_1_3.hpp"

extern const char* const MAPA_TXT_mapa_1_3;

const std::string Mapa13::MAPA = std::string("\n") + MAPA_TXT_mapa_1_3;
