/*
 * Remembers the player while she overlaps the area and, on physics steps with the action held,
 * limits her vertical velocity to a minimum climb. The shape and the mist share one size and
 * centre, so what is seen matches what lifts.
 */
#include "scripts/chefes/correnteza.hpp"

#include <algorithm>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "scripts/chefes/nevoa_correnteza.hpp"
#include "scripts/vezo.hpp"

Correnteza::Correnteza() : motor::Area("Correnteza") {
    collision_layer = 0;
    collision_mask = 2;
}

std::unique_ptr<Correnteza> Correnteza::criar(motor::Vec2 pos) {
    auto c = std::make_unique<Correnteza>();
    c->position = pos;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO));
    // A height of 208 centred at -96 spans y -200 to 8, reaching slightly below the origin.
    forma->position = motor::Vec2(0.0, CENTRO);
    c->add_child(std::move(forma));
    auto nevoa = std::make_unique<NevoaCorrenteza>(TAMANHO);
    nevoa->position = motor::Vec2(0.0, CENTRO);
    c->add_child(std::move(nevoa));
    return c;
}

void Correnteza::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) {
        if (dynamic_cast<Vezo*>(corpo)) _jogador = motor::Handle<motor::Node>(corpo);
    });
    body_exited.connect(this, [this](motor::Node* corpo) {
        if (_jogador.get() == corpo) _jogador = {};
    });
}

void Correnteza::_physics_process(double) {
    auto* v = dynamic_cast<Vezo*>(_jogador.get());
    if (!v || !tree() || !tree()->input().is_action_pressed(ACAO)) return;
    // Up is negative, so min() keeps the faster climb: a fall of 100 becomes -210, while -300
    // stays as it is.
    v->velocity.y = std::min(v->velocity.y, -FORCA);
}
