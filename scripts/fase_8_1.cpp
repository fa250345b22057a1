/*
 * Sets grid, mine tiles and two layers before the builder starts.
 */
#include "scripts/fase_8_1.hpp"

#include "scripts/mapas/mapa_8_1.hpp"

void Fase81::_ready() {
    mapa = Mapa81::MAPA;
    tileset = "mina_ferro";
    parallax = {"morro_do_ferro", "mina_galeria"};
    ConstrutorFase::_ready();
}
