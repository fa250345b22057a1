/*
 * Joins a leading line break and the embedded mapa_e_08 rows into MAPA.
 */
#include "scripts/mapas/mapa_e_08.hpp"

extern const char* const MAPA_TXT_mapa_e_08;

const std::string MapaE08::MAPA = std::string("\n") + MAPA_TXT_mapa_e_08;
