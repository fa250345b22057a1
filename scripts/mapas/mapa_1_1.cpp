/*
 * Copies the embedded mapa_1_1 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_1_1.hpp"

extern const char* const MAPA_TXT_mapa_1_1;

const std::string Mapa11::MAPA = std::string("\n") + MAPA_TXT_mapa_1_1;
