/*
 * Sways a platform sideways until the player couples it. The band's enter and exit signals keep
 * _montado up to date, and _physics_process reads it together with the "vapor" press to decide
 * between swaying and coupling. criar adds the children that _ready finds by name; the bare
 * constructor adds none.
 */
#include "scripts/itens/vagao.hpp"

#include <cmath>

#include "motor/core/input.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Vagao::Vagao() : motor::AnimatableBody("Vagao") {}

std::unique_ptr<Vagao> Vagao::criar(double amplitude_px, double periodo_s) {
    auto v = std::make_unique<Vagao>();
    v->amplitude = amplitude_px;
    v->periodo = periodo_s;
    v->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO), NOME_FORMA));
    v->add_child(Arte::sprite_centro(IMAGEM_LIVRE));
    auto gatilho = std::make_unique<motor::Area>(NOME_GATILHO);
    gatilho->collision_layer = 0;
    gatilho->collision_mask = CAMADA_JOGADOR;
    // The band spans y from -24 to -8, so its lower edge meets the wagon's top face.
    gatilho->position = CENTRO_GATILHO;
    gatilho->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO)));
    v->add_child(std::move(gatilho));
    return v;
}

void Vagao::_enter_tree() {
    motor::AnimatableBody::_enter_tree();
    // The sway's centre is fixed on entering the tree, so position has to be set before the wagon
    // is added.
    _base = position;
}

void Vagao::_ready() {
    _visual = motor::Handle<motor::Node>(find_child(NOME_VISUAL));
    if (auto* g = dynamic_cast<motor::Area*>(find_child(NOME_GATILHO))) {
        g->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
        g->body_exited.connect(this, [this](motor::Node* corpo) { _ao_sair(corpo); });
    }
}

void Vagao::_physics_process(double dt) {
    if (engatado) return;
    // The press is tested before the clock moves, so a coupled wagon stays exactly where the
    // previous step left it.
    if (_montado && tree() && tree()->input().is_action_just_pressed(ACAO_VAPOR)) {
        _engatar();
        return;
    }
    _t += dt;
    // A period of zero or less would make no sway: the wagon keeps its place.
    const double fase = periodo > 0.0 ? _t * 2.0 * motor::PI / periodo : 0.0;
    // With the defaults, _t = 0.65 is a quarter of the 2.6 s period and puts the wagon 32 px right
    // of its base.
    position.x = _base.x + std::sin(fase) * amplitude;
}

void Vagao::_engatar() {
    engatado = true;
    Arte::trocar(_visual.get(), IMAGEM_ENGATADO);
}

void Vagao::_ao_entrar(motor::Node* corpo) {
    if (dynamic_cast<Vezo*>(corpo)) _montado = true;
}

void Vagao::_ao_sair(motor::Node* corpo) {
    if (dynamic_cast<Vezo*>(corpo)) _montado = false;
}
