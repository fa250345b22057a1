/*
 * Shared base for walking creatures: it assembles the body, reports touches by the player and
 * offers the movement steps. _montar adds the picture, damage area and body shape; _ready then
 * finds the first two by name and connects the area. A touch passes through _ao_entrar to
 * _ao_tocar, unless _inofensivo says the creature does no harm. Falling, patrolling and distance
 * are helpers that act on the body's own velocity and position.
 */
#include "scripts/inimigos/andarilho.hpp"

#include <memory>

#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Andarilho::Andarilho(std::string nome, std::string nome_visual)
    : motor::CharacterBody(std::move(nome)), _nome_visual(std::move(nome_visual)) {}

void Andarilho::_montar(const std::string& imagem, motor::Vec2 tamanho_dano, motor::Vec2 centro_dano,
                        const motor::Shape2D& forma, motor::Vec2 centro_forma) {
    collision_layer = CAMADA_CRIATURAS;
    collision_mask = CAMADA_TERRENO;
    add_child(Arte::sprite_base(imagem));
    auto area = std::make_unique<motor::Area>(NOME_DANO);
    // On no layer itself, the area only looks for bodies on the player's layer.
    area->collision_layer = 0;
    area->collision_mask = CAMADA_JOGADOR;
    auto retangulo = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(tamanho_dano));
    retangulo->position = centro_dano;
    area->add_child(std::move(retangulo));
    add_child(std::move(area));
    auto corpo = std::make_unique<motor::CollisionShape>(forma, NOME_FORMA);
    corpo->position = centro_forma;
    add_child(std::move(corpo));
}

// The children must exist by now. A missing picture or area is logged and leaves its handle empty,
// so later uses have to check it.
void Andarilho::_ready() {
    _visual = dynamic_cast<motor::Node2D*>(find_child(_nome_visual));
    if (!_visual) motor::log_error(name() + ": the piece has no picture \"" + _nome_visual + "\"");
    _dano = dynamic_cast<motor::Area*>(find_child(NOME_DANO));
    if (auto* area = _dano.get())
        area->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
    else
        motor::log_error(name() + ": the piece has no damage area \"Dano\"");
}

void Andarilho::_ao_entrar(motor::Node* corpo) {
    // Switching the area off waits for the end of the step; a touch in that
    // same step must not count either.
    auto* vezo = dynamic_cast<Vezo*>(corpo);
    if (!vezo || _inofensivo()) return;
    _ao_tocar(*vezo);
}

// Only adds to velocity; the caller still has to move the body.
void Andarilho::_cair(double dt) {
    if (!is_on_floor()) velocity.y += GRAVIDADE * dt;
}

void Andarilho::_patrulhar(double dt, double velocidade) {
    _cair(dt);
    velocity.x = direcao * velocidade;
    move_and_slide();
    // Tested after the move, so the turn takes effect on the next call. Nothing here looks for
    // ledges.
    if (is_on_wall()) direcao = -direcao;
}

// Null outside a tree, or when the group's first member is missing or not a Vezo.
Vezo* Andarilho::_vezo() const {
    if (!tree()) return nullptr;
    return dynamic_cast<Vezo*>(tree()->first_node_in_group(GRUPO_VEZO));
}

double Andarilho::_distancia(const Vezo& vezo) const {
    return global_position().distance_to(vezo.global_position());
}

void Andarilho::_desligar_dano() {
    if (auto* area = _dano.get()) area->set_monitoring_deferred(false);
}
