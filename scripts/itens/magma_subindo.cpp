/*
 * Builds a damage column with its picture and pushes it to the right once the player has passed
 * it. Each physics step looks up the player, checks the start condition and moves the node; the
 * damage area, being a child, moves along and reports her entry.
 */
#include "scripts/itens/magma_subindo.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

MagmaSubindo::MagmaSubindo() : motor::Node2D("MagmaSubindo") {}

std::unique_ptr<MagmaSubindo> MagmaSubindo::criar() {
    auto m = std::make_unique<MagmaSubindo>();
    auto dano = std::make_unique<motor::Area>(NOME_DANO);
    dano->collision_layer = 0;
    dano->collision_mask = CAMADA_JOGADOR;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({LARGURA, ALTURA}));
    forma->position = CENTRO_DANO;
    dano->add_child(std::move(forma));
    m->add_child(std::move(dano));
    auto visual = Arte::animado(IMAGEM, QUADROS, FPS);
    visual->position = POSICAO_VISUAL;
    m->add_child(std::move(visual));
    return m;
}

void MagmaSubindo::_ready() {
    // Looked up by name, so a magma made without criar() and lacking this child still advances but
    // hits nobody.
    _dano = motor::Handle<motor::Area>(dynamic_cast<motor::Area*>(find_child(NOME_DANO)));
    if (auto* d = _dano.get())
        d->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

// Keeps the player in a handle and searches the group again only when that handle is empty, so a
// replaced player is picked up on a later step.
Vezo* MagmaSubindo::_buscar_vezo() {
    if (Vezo* v = _vezo.get()) return v;
    if (!tree()) return nullptr;
    const auto membros = tree()->get_nodes_in_group(GRUPO_VEZO);
    if (membros.empty()) return nullptr;
    Vezo* v = dynamic_cast<Vezo*>(membros.front());
    _vezo = motor::Handle<Vezo>(v);
    return v;
}

void MagmaSubindo::_physics_process(double dt) {
    const Vezo* v = _buscar_vezo();
    if (!v) return;
    // One-way: with the origin at x 100 it starts when she reaches x 108, and her going back left
    // does not stop it.
    if (!ativo && v->global_position().x >= global_position().x + ATIVACAO) ativo = true;
    if (ativo) position.x += VELOCIDADE * dt;
}

void MagmaSubindo::_ao_entrar(motor::Node* corpo) {
    if (auto* v = dynamic_cast<Vezo*>(corpo)) v->levar_dano(global_position());
}
