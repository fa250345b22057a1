/*
 * Sets MAPA to a line break followed by the embedded mapa_8_2 rows.
 */
#include "scripts/mapas/mapa_8_2.hpp"

extern const char* const MAPA_TXT_mapa_8_2;

const std::string Mapa82::MAPA = std::string("\n") + MAPA_TXT_mapa_8_2;
