/*
 * Runs a pacing hazard that is switched on and off from outside. criar builds the picture and the
 * "Dano" area, _ready connects the damage and puts the shadow to sleep, and ativar and desativar
 * switch movement, picture and detection together.
 */
#include "scripts/chefes/sombra_croupier.hpp"

#include "motor/core/log.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

std::unique_ptr<SombraCroupier> SombraCroupier::criar(motor::Vec2 pos) {
    auto s = std::make_unique<SombraCroupier>();
    s->position = pos;
    s->add_child(Arte::animado(IMAGEM, QUADROS, FPS));
    auto area = std::make_unique<motor::Area>("Dano");
    area->collision_layer = 0;
    area->collision_mask = 2;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(DANO));
    // The 14 px high box is centred 8 px up, so it covers y from -15 to -1, just above the origin.
    forma->position = motor::Vec2(0.0, CENTRO_DANO);
    area->add_child(std::move(forma));
    s->add_child(std::move(area));
    return s;
}

motor::Area* SombraCroupier::_dano() const { return get_child_as<motor::Area>("Dano"); }

void SombraCroupier::_ready() {
    if (motor::Area* dano = _dano())
        dano->body_entered.connect(this, [this](motor::Node* corpo) {
            if (auto* v = dynamic_cast<Vezo*>(corpo)) v->levar_dano(global_position());
        });
    else
        motor::log_error("SombraCroupier sem a área \"Dano\": a sombra não machuca.");
    // The centre of the pacing is read here, so the position has to be set before the node enters
    // the scene.
    x_inicial = position.x;
    // An ativar() called before _ready is undone by this line.
    desativar();
}

void SombraCroupier::ativar() {
    ativa = true;
    if (auto* visual = dynamic_cast<motor::Node2D*>(find_child(Arte::NOME_VISUAL))) visual->visible = true;
    if (motor::Area* dano = _dano()) dano->set_monitoring(true);
}

void SombraCroupier::desativar() {
    ativa = false;
    if (auto* visual = dynamic_cast<motor::Node2D*>(find_child(Arte::NOME_VISUAL))) visual->visible = false;
    if (motor::Area* dano = _dano()) dano->set_monitoring(false);
}

void SombraCroupier::_process(double dt) {
    // Asleep, it keeps its position and direction, and the next ativar() resumes from there.
    if (!ativa) return;
    position.x += direcao * VELOCIDADE * dt;
    if (position.x > x_inicial + RAIO || position.x < x_inicial - RAIO) direcao = -direcao;
}
