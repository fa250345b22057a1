/*
 * Fills MAPA from the embedded mapa_7_2 rows, with a line break first.
 */
#include "scripts/mapas/mapa_7_2.hpp"

extern const char* const MAPA_TXT_mapa_7_2;

const std::string Mapa72::MAPA = std::string("\n") + MAPA_TXT_mapa_7_2;
