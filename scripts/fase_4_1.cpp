/*
 * Fills the builder's inputs first, since its start-up is called last.
 */
#include "scripts/fase_4_1.hpp"

#include "scripts/mapas/mapa_4_1.hpp"

void Fase41::_ready() {
    mapa = Mapa41::MAPA;
    tileset = "cachoeira";
    parallax = {"veu_das_noivas", "mata_atlantica"};
    ConstrutorFase::_ready();
}
