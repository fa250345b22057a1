/*
 * Keeps a list of the players inside the area and shifts each one's position every physics step.
 * The enter and exit signals connected in _ready maintain _dentro, which holds handles, so dentro
 * and the step both look each player up again and pass over those who are gone. The criar
 * functions only assemble and place the zone.
 */
#include "scripts/itens/corrente_agua.hpp"

#include <algorithm>

#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/particles.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

CorrenteAgua::CorrenteAgua(motor::Vec2 dir, const std::string& efeito) : motor::Area("CorrenteAgua"), direcao(dir) {
    // The zone sits on no layer itself; mask 2 is the value Andarilho names CAMADA_JOGADOR.
    collision_layer = 0;
    collision_mask = 2;
    add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO)));
    add_child(Arte::animado(efeito, QUADROS, FPS, true));
}

std::unique_ptr<CorrenteAgua> CorrenteAgua::criar(motor::Vec2 pos, motor::Vec2 dir, const std::string& efeito) {
    auto c = std::make_unique<CorrenteAgua>(dir, efeito);
    c->position = pos;
    return c;
}

std::unique_ptr<motor::Particles> CorrenteAgua::criar_petalas() {
    auto p = Arte::particulas(PETALA, PETALAS, VIDA_PETALA);
    p->direction = ESQUERDA;
    p->spread = ESPALHAR_PETALA;
    p->initial_velocity_min = VEL_PETALA_MIN;
    p->initial_velocity_max = VEL_PETALA_MAX;
    p->emission_shape = motor::Particles::EmissionShape::Box;
    // Extents count from the centre: 48 by 24 covers the 96 by 48 zone.
    p->emission_box_extents = TAMANHO * 0.5;
    p->angle_min = -180.0;
    p->angle_max = 180.0;
    p->angular_velocity_min = -GIRO_PETALA;
    p->angular_velocity_max = GIRO_PETALA;
    return p;
}

std::unique_ptr<CorrenteAgua> CorrenteAgua::criar_vento_petalas(motor::Vec2 pos) {
    auto c = criar(pos, ESQUERDA, VENTO_PETALAS);
    c->add_child(criar_petalas());
    return c;
}

std::vector<Vezo*> CorrenteAgua::dentro() const {
    std::vector<Vezo*> v;
    for (const auto& h : _dentro)
        if (Vezo* p = h.get()) v.push_back(p);
    return v;
}

void CorrenteAgua::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
    body_exited.connect(this, [this](motor::Node* corpo) { _ao_sair(corpo); });
}

void CorrenteAgua::_ao_entrar(motor::Node* corpo) {
    auto* v = dynamic_cast<Vezo*>(corpo);
    if (!v) return;
    // A repeated enter signal must not list her twice, or she would be pushed twice per step.
    const bool ja = std::any_of(_dentro.begin(), _dentro.end(), [v](const auto& h) { return h.get() == v; });
    if (!ja) _dentro.emplace_back(v);
}

void CorrenteAgua::_ao_sair(motor::Node* corpo) {
    std::erase_if(_dentro, [corpo](const auto& h) { return h.get() == corpo; });
}

void CorrenteAgua::_physics_process(double dt) {
    // A player who left the scene while inside is dropped here.
    std::erase_if(_dentro, [](const auto& h) { return !h.get(); });
    // Normalised, so the length of direcao does not change the speed: 90 px/s over a step of 1/60
    // s moves her 1.5 px.
    const motor::Vec2 passo = direcao.normalized() * forca * dt;
    for (const auto& h : _dentro)
        if (Vezo* v = h.get()) v->set_global_position(v->global_position() + passo);
}
