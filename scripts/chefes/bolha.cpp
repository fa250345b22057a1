/*
 * Carries the platform up by changing its own position on each physics step, while one age
 * counter, `idade`, drives both the fade and the removal.
 */
#include "scripts/chefes/bolha.hpp"

#include <algorithm>

#include "motor/core/interval.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"

Bolha::Bolha() : motor::AnimatableBody("Bolha") { collision_layer = 1; }

std::unique_ptr<Bolha> Bolha::criar(motor::Vec2 pos) {
    auto b = std::make_unique<Bolha>();
    b->position = pos;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO));
    forma->position = motor::Vec2(0.0, CENTRO);
    b->add_child(std::move(forma));
    b->add_child(Arte::sprite_base(IMAGEM));
    return b;
}

void Bolha::_physics_process(double dt) {
    position.y -= VELOCIDADE_SUBIDA * dt;
    idade += dt;
    // The fade begins at 1.3 s; at 1.45 s alpha is (1.6 - 1.45) / 0.3 = 0.5. The clamp stops a
    // step past VIDA from giving a negative alpha.
    if (idade > VIDA - DESVANECER) {
        if (auto* visual = dynamic_cast<motor::Node2D*>(find_child(Arte::NOME_VISUAL)))
            visual->modulate.a = static_cast<float>(std::clamp((VIDA - idade) / DESVANECER, 0.0, 1.0));
    }
    if (motor::interval_passed(idade, VIDA, dt)) queue_free();
}
