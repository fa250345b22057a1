/*
 * Sets MAPA to a line break followed by the embedded mapa_4_1 rows.
 */
#include "scripts/mapas/mapa_4_1.hpp"

extern const char* const MAPA_TXT_mapa_4_1;

const std::string Mapa41::MAPA = std::string("\n") + MAPA_TXT_mapa_4_1;
