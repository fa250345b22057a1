/*
 * Joins a leading line break and the embedded mapa_2_2 rows into MAPA.
 */
#include "scripts/mapas/mapa_2_2.hpp"

extern const char* const MAPA_TXT_mapa_2_2;

const std::string Mapa22::MAPA = std::string("\n") + MAPA_TXT_mapa_2_2;
