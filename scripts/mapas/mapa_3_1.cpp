/*
 * Fills MAPA from the embedded mapa_3_1 rows, with a line break first.
 */
#include "scripts/mapas/mapa_3_1.hpp"

extern const char* const MAPA_TXT_mapa_3_1;

const std::string Mapa31::MAPA = std::string("\n") + MAPA_TXT_mapa_3_1;
