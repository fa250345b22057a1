/*
 * Fills in the settings common to the challenges, then starts the builder last.
 */
#include "scripts/fase_desafio.hpp"

void FaseDesafio::_iniciar(const std::string& grade, const std::string& id) {
    mapa = grade;
    espelhada = true;
    sem_checkpoint = true;
    desafio_id = id;
    tileset = TILESET;
    parallax = {CEU, PLANALTO};
    ConstrutorFase::_ready();
}
