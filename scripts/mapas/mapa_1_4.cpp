/*
 * Fills MAPA from the embedded mapa_1_4 rows, with a line break first.
 */
#include "scripts/mapas/mapa_1_4.hpp"

extern const char* const MAPA_TXT_mapa_1_4;

const std::string Mapa14::MAPA = std::string("\n") + MAPA_TXT_mapa_1_4;
