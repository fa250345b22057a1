/*
 * Runs the inherited pipe rotation and counts valve turns until there are enough to win. _ready()
 * builds the body through a virtual method, so a derived boss can change it and keep the fight.
 */
#include "scripts/chefes/dinamo.hpp"

#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/cano.hpp"

Dinamo::Dinamo() : Dinamo("Dinamo") {}

Dinamo::Dinamo(const std::string& nome) : Chefe(nome, ESPACAMENTO) {}

std::unique_ptr<Dinamo> Dinamo::criar(motor::Vec2 pos) {
    auto d = std::make_unique<Dinamo>();
    d->position = pos;
    return d;
}

void Dinamo::_montar_corpo() {
    auto corpo = Arte::animado(IMAGEM_CORPO, QUADROS_CORPO, FPS_CORPO);
    // _sumir_corpo() finds the body by this name, so an override has to set it too.
    corpo->set_name(CORPO);
    corpo->position = motor::Vec2(0.0, ALTURA_CORPO);
    corpo->z_index = -1;
    add_child(std::move(corpo));
}

void Dinamo::_ready() {
    _montar_corpo();
    _montar_estacoes(ALTURA_CANO_PADRAO, &Cano::criar_padrao, true);
    _iniciar_rodizio();
}

void Dinamo::_process(double dt) {
    if (vencido) return;
    _rodar_canos(dt, intervalo);
}

void Dinamo::_ao_girar() {
    ++giradas;
    if (giradas >= ESTACOES) _vitoria();
}

void Dinamo::_vitoria() {
    _vencer([this] {
        _remover_estacoes();
        _sumir_corpo();
    });
}
