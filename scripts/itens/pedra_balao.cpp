/*
 * Moves the stone each physics step towards one of two heights, chosen from two flags. The band's
 * signals set and clear _montada; the player's machucou signal sets _murcha, which is never
 * cleared. The stone has to find the player itself in order to hear that signal.
 */
#include "scripts/itens/pedra_balao.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

PedraBalao::PedraBalao() : motor::AnimatableBody("PedraBalao") {
    add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_FORMA), "Forma"));
    _visual = add_child(Arte::sprite_centro(IMAGEM_CHEIA));
    _gatilho = add_child(motor::Area::rectangle("Gatilho", TAMANHO_GATILHO, POSICAO_GATILHO));
}

std::unique_ptr<PedraBalao> PedraBalao::criar(motor::Vec2 pos) {
    auto p = std::make_unique<PedraBalao>();
    p->position = pos;
    return p;
}

void PedraBalao::_ready() {
    // The start height is read here, so the position must be set before the stone enters the
    // scene.
    _base_y = position.y;
    if (auto* g = _gatilho.get()) {
        g->body_entered.connect(this, [this](motor::Node* corpo) {
            if (dynamic_cast<Vezo*>(corpo)) _montada = true;
        });
        g->body_exited.connect(this, [this](motor::Node* corpo) {
            if (dynamic_cast<Vezo*>(corpo)) _montada = false;
        });
    }
}

void PedraBalao::_ao_machucar() {
    // Losing a life elsewhere does not matter; only a mounted, still inflated stone deflates.
    if (!_montada || _murcha) return;
    _murcha = true;
    Arte::trocar(_visual.get(), IMAGEM_MURCHA);
}

void PedraBalao::_physics_process(double dt) {
    // Runs until a player is found and again after she is gone, so each player found is connected
    // once. A non-zero id with nothing behind it tells a lost player from one never found.
    if (!_vezo.get()) {
        // A player who left the scene while riding it rides it no more.
        if (_vezo.id() != 0) _montada = false;
        const auto jogadores = tree() ? tree()->get_nodes_in_group("vezo") : std::vector<motor::Node*>{};
        if (!jogadores.empty())
            if (auto* v = dynamic_cast<Vezo*>(jogadores.front())) {
                _vezo = motor::Handle<Vezo>(v);
                v->machucou.connect(this, [this](int) { _ao_machucar(); });
            }
    }
    // Smaller y is higher: from a start of 200 the target is 120 while ridden, else 200. The full
    // rise takes 80 / 28, about 2.9 s, and the way back 2 s.
    const double alvo = (_montada && !_murcha) ? _base_y - altura_maxima : _base_y;
    const double velocidade = alvo < position.y ? velocidade_subida : velocidade_descida;
    position.y = motor::move_toward(position.y, alvo, velocidade * dt);
}
