/*
 * Assembles a pipe in two stages: criar() attaches the picture and the damage area, then _ready()
 * wires the area's signal and adds the steam jet. From then on ativar() and desativar() switch the
 * area, the jet and the picture together. The area is looked up by name on each use, while the jet
 * is kept as a raw pointer to a child.
 */
#include "scripts/chefes/cano.hpp"

#include "motor/core/log.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

std::unique_ptr<Cano> Cano::criar(motor::Vec2 pos, motor::Vec2 dano, double centro, const std::string& imagem,
                                  bool centrado) {
    auto c = std::make_unique<Cano>();
    c->position = pos;
    if (centrado)
        c->add_child(Arte::sprite_centro(imagem));
    else
        c->add_child(Arte::sprite_base(imagem));
    auto area = std::make_unique<motor::Area>("Dano");
    area->collision_layer = 0;
    area->collision_mask = 2;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(dano));
    // With the tall size, a height of 288 centred at 144 makes the damage column run from the
    // mouth (y 0) down to y 288.
    forma->position = motor::Vec2(0.0, centro);
    area->add_child(std::move(forma));
    c->add_child(std::move(area));
    return c;
}

motor::Area* Cano::_dano() const { return get_child_as<motor::Area>("Dano"); }

void Cano::_ready() {
    motor::Area* dano = _dano();
    if (!dano) {
        motor::log_error("Cano sem a área \"Dano\": o cano não machuca.");
    } else {
        dano->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
        // Off from the start to match `ativo`; otherwise a player under an unlit pipe could be
        // hurt before the first ativar().
        dano->set_monitoring(false);
    }
    auto jato = Arte::particulas(JATO, JATO_PARTICULAS, JATO_VIDA);
    jato->emitting = false;
    jato->direction = motor::Vec2(0.0, 1.0);
    jato->spread = JATO_ESPALHAR;
    jato->initial_velocity_min = JATO_VEL_MIN;
    jato->initial_velocity_max = JATO_VEL_MAX;
    jato->emission_shape = motor::Particles::EmissionShape::Box;
    jato->emission_box_extents = JATO_CAIXA;
    jato->scale_min = JATO_ESCALA_MIN;
    jato->scale_max = JATO_ESCALA_MAX;
    if (!textura_apagada.empty()) Arte::trocar(find_child(Arte::NOME_VISUAL), textura_apagada);
    // ativar() must come after _ready(): before this line `_jato` is null and the steam would be
    // skipped, and the set_monitoring(false) above would undo the damage.
    _jato = add_child(std::move(jato));
}

void Cano::ativar() {
    ativo = true;
    if (motor::Area* dano = _dano()) dano->set_monitoring(true);
    if (_jato) _jato->emitting = true;
    if (!textura_acesa.empty()) Arte::trocar(find_child(Arte::NOME_VISUAL), textura_acesa);
}

void Cano::desativar() {
    ativo = false;
    if (motor::Area* dano = _dano()) dano->set_monitoring(false);
    if (_jato) _jato->emitting = false;
    if (!textura_apagada.empty()) Arte::trocar(find_child(Arte::NOME_VISUAL), textura_apagada);
}

void Cano::_ao_entrar(motor::Node* corpo) {
    if (auto* v = dynamic_cast<Vezo*>(corpo)) v->levar_dano(global_position());
}
