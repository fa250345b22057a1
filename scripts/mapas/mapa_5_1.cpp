/*
 * Fills MAPA from the embedded mapa_5_1 rows, with a line break first.
 */
#include "scripts/mapas/mapa_5_1.hpp"

extern const char* const MAPA_TXT_mapa_5_1;

const std::string Mapa51::MAPA = std::string("\n") + MAPA_TXT_mapa_5_1;
