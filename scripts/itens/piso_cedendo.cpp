/*
 * Runs a one-way sequence of firm, counting, sinking and removed. The band's entry signal only
 * starts the clock and swaps the picture; the physics step does the rest, so stepping off does not
 * stop it.
 */
#include "scripts/itens/piso_cedendo.hpp"

#include <algorithm>

#include "motor/core/interval.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

PisoCedendo::PisoCedendo() : motor::AnimatableBody("PisoCedendo") {
    add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_FORMA), "Forma"));
    _visual = add_child(Arte::sprite_centro(IMAGEM_FIRME));
    _gatilho = add_child(motor::Area::rectangle("Gatilho", TAMANHO_GATILHO, POSICAO_GATILHO));
}

std::unique_ptr<PisoCedendo> PisoCedendo::criar(motor::Vec2 pos) {
    auto p = std::make_unique<PisoCedendo>();
    p->position = pos;
    return p;
}

void PisoCedendo::_ready() {
    _base_y = position.y;
    if (auto* g = _gatilho.get()) g->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

void PisoCedendo::_ao_entrar(motor::Node* corpo) {
    if (!dynamic_cast<Vezo*>(corpo)) return;
    Arte::trocar(_visual.get(), IMAGEM_CEDENDO);
    // The first step lifts the clock from 0 to 0.0001, which marks it as running. A later step at
    // 0.3 keeps 0.3, so the delay is never restarted.
    _relogio = std::max(_relogio, RELOGIO_INICIAL);
}

void PisoCedendo::_physics_process(double dt) {
    // The node can outlast queue_free for a while, and this keeps it from moving on.
    if (_removido) return;
    if (_relogio > 0.0 && !_caindo) {
        _relogio += dt;
        if (motor::interval_reached(_relogio, ATRASO, dt)) _caindo = true;
    }
    if (!_caindo) return;
    position.y += VELOCIDADE * dt;
    // Sinking 96 px at 120 px/s takes 0.8 s, so the floor goes about 1.3 s after the first step.
    if (position.y > _base_y + AFUNDAR_ATE) {
        _removido = true;
        queue_free();
    }
}
