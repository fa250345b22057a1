/*
 * Sets MAPA to a line break followed by the embedded mapa_1_2 rows.
 */
#include "scripts/mapas/mapa_1_2.hpp"

extern const char* const MAPA_TXT_mapa_1_2;

const std::string Mapa12::MAPA = std::string("\n") + MAPA_TXT_mapa_1_2;
