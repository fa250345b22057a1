/*
 * Copies the embedded mapa_8_1 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_8_1.hpp"

extern const char* const MAPA_TXT_mapa_8_1;

const std::string Mapa81::MAPA = std::string("\n") + MAPA_TXT_mapa_8_1;
