/*
 * Fills the inherited level fields, then lets the builder start up.
 */
#include "scripts/fase_2_1.hpp"

#include "scripts/mapas/mapa_2_1.hpp"

void Fase21::_ready() {
    mapa = Mapa21::MAPA;
    tileset = "praca_dia";
    parallax = {"palace_noite", "parque_fonte"};
    ConstrutorFase::_ready();
}
