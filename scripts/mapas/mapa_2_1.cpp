/*
 * Sets MAPA to a line break followed by the embedded mapa_2_1 rows.
 */
#include "scripts/mapas/mapa_2_1.hpp"

extern const char* const MAPA_TXT_mapa_2_1;

const std::string Mapa21::MAPA = std::string("\n") + MAPA_TXT_mapa_2_1;
