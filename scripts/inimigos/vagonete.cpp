/*
 * Moves the cart by writing position.x from the frame time, with no collision test, and hurts a
 * player whose body enters the damage area. The constructor builds the children, _enter_tree notes
 * where the track starts, and _ready finds the area by name and connects it.
 */
#include "scripts/inimigos/vagonete.hpp"

#include <cmath>

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Vagonete::Vagonete() : motor::Node2D("Vagonete") {
    add_child(Arte::sprite_base(IMAGEM));
    auto dano = std::make_unique<motor::Area>(NOME_DANO);
    dano->collision_layer = 0;
    dano->collision_mask = CAMADA_JOGADOR;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_DANO));
    forma->position = CENTRO_DANO;
    dano->add_child(std::move(forma));
    add_child(std::move(dano));
}

std::unique_ptr<Vagonete> Vagonete::criar(motor::Vec2 pos) {
    auto v = std::make_unique<Vagonete>();
    v->position = pos;
    return v;
}

void Vagonete::_enter_tree() { _inicio_x = position.x; }

void Vagonete::_ready() {
    _dano = motor::Handle<motor::Area>(dynamic_cast<motor::Area*>(find_child(NOME_DANO)));
    if (auto* d = _dano.get())
        d->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

void Vagonete::_process(double dt) {
    position.x += direcao * VELOCIDADE * dt;
    // The overshoot is dropped, not carried over: with dt = 0.1 each frame adds 13 px, so the 31st
    // reaches 403 and the cart is back at its start.
    if (std::abs(position.x - _inicio_x) > ALCANCE_TRILHO) position.x = _inicio_x;
}

void Vagonete::_ao_entrar(motor::Node* corpo) {
    if (auto* v = dynamic_cast<Vezo*>(corpo)) v->levar_dano(global_position());
}
