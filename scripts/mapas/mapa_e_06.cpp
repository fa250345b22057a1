/*
 * Copies the embedded mapa_e_06 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_e_06.hpp"

extern const char* const MAPA_TXT_mapa_e_06;

const std::string MapaE06::MAPA = std::string("\n") + MAPA_TXT_mapa_e_06;
