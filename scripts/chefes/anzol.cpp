/*
 * An area that records whether the player is in it and shows by its picture whether it is the
 * marked hook.
 */
#include "scripts/chefes/anzol.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Anzol::Anzol() : motor::Area("Anzol") {
    collision_layer = 0;
    collision_mask = 2;
}

std::unique_ptr<Anzol> Anzol::criar(motor::Vec2 pos) {
    auto a = std::make_unique<Anzol>();
    a->position = pos;
    a->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO)));
    a->add_child(Arte::sprite_base(PARADO));
    return a;
}

void Anzol::marcar_correto(bool sim) {
    correto = sim;
    // Finds the picture by the name sprite_base gave it in criar; flag and picture change together
    // here, so setting correto directly leaves the old image.
    Arte::trocar(find_child(Arte::NOME_VISUAL), sim ? CORRETO : PARADO);
}

void Anzol::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) {
        // The cast filters out other bodies the mask lets in.
        if (dynamic_cast<Vezo*>(corpo)) dentro = true;
    });
    body_exited.connect(this, [this](motor::Node* corpo) {
        if (dynamic_cast<Vezo*>(corpo)) dentro = false;
    });
}
