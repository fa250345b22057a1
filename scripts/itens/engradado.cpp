/*
 * Lifts the crate while the player is in reach, holds the steam action and can pay for it. drenar
 * is the last check, so steam is asked for only when the others have passed. _subido sums the
 * height gained; once it reaches altura_subida the crate locks and later steps return at once.
 */
#include "scripts/itens/engradado.hpp"

#include <algorithm>

#include "motor/core/input.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Engradado::Engradado() : motor::AnimatableBody("Engradado") {
    _visual = add_child(Arte::sprite_base(IMAGEM));
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_FORMA), "Forma");
    forma->position = POSICAO_FORMA;
    add_child(std::move(forma));
}

std::unique_ptr<Engradado> Engradado::criar(motor::Vec2 pos) {
    auto e = std::make_unique<Engradado>();
    e->position = pos;
    return e;
}

void Engradado::_physics_process(double dt) {
    if (_travado || !tree()) return;
    const auto jogadores = tree()->get_nodes_in_group("vezo");
    Vezo* v = jogadores.empty() ? nullptr : dynamic_cast<Vezo*>(jogadores.front());
    if (!v) return;
    if (v->global_position().distance_to(global_position()) > ALCANCE) return;
    if (!tree()->input().is_action_pressed(ACAO_VAPOR)) return;
    if (!v->drenar(CUSTO_POR_SEGUNDO * dt)) return;
    // The last step is cut to what is left: with 0.3 px to go, it rises at most 0.3 px.
    const double passo = std::min(VELOCIDADE_SUBIDA * dt, altura_subida - _subido);
    _subido += passo;
    position.y -= passo;
    // Each rising step closes the same fraction of the remaining colour gap, so the tint builds up
    // gradually.
    if (auto* vis = _visual.get()) vis->modulate = vis->modulate.lerp(COR_VAPOR, PASSO_COR);
    if (_subido >= altura_subida) _travado = true;
}
