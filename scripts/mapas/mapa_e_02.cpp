/*
 * Copies the embedded mapa_e_02 rows into MAPA, behind one line break.
 */
#include "scripts/mapas/mapa_e_02.hpp"

extern const char* const MAPA_TXT_mapa_e_02;

const std::string MapaE02::MAPA = std::string("\n") + MAPA_TXT_mapa_e_02;
