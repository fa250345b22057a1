/*
 * Turns the player's first contact with an area into a single `aberto` signal, which listeners can
 * also check later through foi_aberto().
 */
#include "scripts/chefes/registro.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Registro::Registro() : motor::Area("Registro") {
    collision_layer = 0;
    collision_mask = 2;
}

std::unique_ptr<Registro> Registro::criar(motor::Vec2 pos) {
    auto r = std::make_unique<Registro>();
    r->position = pos;
    r->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO)));
    r->add_child(Arte::sprite_base(IMAGEM));
    return r;
}

void Registro::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) {
        if (_aberto || !dynamic_cast<Vezo*>(corpo)) return;
        // Set before the emit, because monitoring only goes off later: another touch in between
        // must not emit again.
        _aberto = true;
        set_monitoring_deferred(false);
        aberto.emit();
    });
}
