/*
 * Copies the embedded mapa_1_5 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_1_5.hpp"

extern const char* const MAPA_TXT_mapa_1_5;

const std::string Mapa15::MAPA = std::string("\n") + MAPA_TXT_mapa_1_5;
