/*
 * Sets MAPA to a line break followed by the embedded mapa_6_2 rows.
 */
#include "scripts/mapas/mapa_6_2.hpp"

extern const char* const MAPA_TXT_mapa_6_2;

const std::string Mapa62::MAPA = std::string("\n") + MAPA_TXT_mapa_6_2;
