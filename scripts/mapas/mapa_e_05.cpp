/*
 * Fills MAPA from the embedded mapa_e_05 rows, with a line break first.
 */
#include "scripts/mapas/mapa_e_05.hpp"

extern const char* const MAPA_TXT_mapa_e_05;

const std::string MapaE05::MAPA = std::string("\n") + MAPA_TXT_mapa_e_05;
