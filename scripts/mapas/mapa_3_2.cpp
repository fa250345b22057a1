/*
 * Copies the embedded mapa_3_2 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_3_2.hpp"

extern const char* const MAPA_TXT_mapa_3_2;

const std::string Mapa32::MAPA = std::string("\n") + MAPA_TXT_mapa_3_2;
