/*
 * Launches the player upward by overwriting her vertical speed whenever her body enters the area.
 */
#include "scripts/itens/trampolim.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Trampolim::Trampolim() : motor::Area("Trampolim") {
    collision_layer = 0;
    collision_mask = 2;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO));
    forma->position = POSICAO_FORMA;
    add_child(std::move(forma));
    add_child(Arte::sprite_base(IMAGEM));
}

std::unique_ptr<Trampolim> Trampolim::criar(motor::Vec2 pos) {
    auto t = std::make_unique<Trampolim>();
    t->position = pos;
    return t;
}

void Trampolim::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

void Trampolim::_ao_entrar(motor::Node* corpo) {
    // The speed is assigned, not added: falling at 300 or rising at -100, she leaves at -520.
    // Bodies that are not a Vezo fail the cast and keep their speed.
    if (auto* v = dynamic_cast<Vezo*>(corpo)) v->velocity.y = IMPULSO;
}
