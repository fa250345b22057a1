/*
 * Copies the embedded mapa_e_10 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_e_10.hpp"

extern const char* const MAPA_TXT_mapa_e_10;

const std::string MapaE10::MAPA = std::string("\n") + MAPA_TXT_mapa_e_10;
