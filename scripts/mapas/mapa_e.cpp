/*
 * Joins a leading line break and the embedded mapa_e rows into MAPA.
 */
#include "scripts/mapas/mapa_e.hpp"

extern const char* const MAPA_TXT_mapa_e;

const std::string MapaE::MAPA = std::string("\n") + MAPA_TXT_mapa_e;
