/*
 * Builds a circular sensor with a looping picture and turns its enter and exit signals into the
 * flag `dentro`, which holds between the two so that it can be polled.
 */
#include "scripts/chefes/bolinha.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Bolinha::Bolinha() : motor::Area("Bolinha") {
    collision_layer = 0;
    collision_mask = 2;
}

std::unique_ptr<Bolinha> Bolinha::criar(motor::Vec2 pos) {
    auto b = std::make_unique<Bolinha>();
    b->position = pos;
    b->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::circle(RAIO)));
    b->add_child(Arte::animado(IMAGEM, QUADROS, FPS, true));
    return b;
}

void Bolinha::_ready() {
    // Other bodies on the masked layer are ignored; just a Vezo changes the flag.
    body_entered.connect(this, [this](motor::Node* corpo) {
        if (dynamic_cast<Vezo*>(corpo)) dentro = true;
    });
    body_exited.connect(this, [this](motor::Node* corpo) {
        if (dynamic_cast<Vezo*>(corpo)) dentro = false;
    });
}
