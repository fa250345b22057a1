/*
 * Copies the embedded mapa_6_1 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_6_1.hpp"

extern const char* const MAPA_TXT_mapa_6_1;

const std::string Mapa61::MAPA = std::string("\n") + MAPA_TXT_mapa_6_1;
