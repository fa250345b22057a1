/*
 * Waits for the player's body, passes its charge to the game state once and removes itself.
 */
#include "scripts/itens/pilha_lanterna.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

PilhaLanterna::PilhaLanterna() : motor::Area("PilhaLanterna") {}

std::unique_ptr<PilhaLanterna> PilhaLanterna::criar(motor::Vec2 pos) {
    auto p = std::make_unique<PilhaLanterna>();
    p->position = pos;
    p->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO)));
    p->add_child(Arte::animado(IMAGEM, QUADROS, FPS, true));
    return p;
}

void PilhaLanterna::_ready() {
    // The battery sits on no collision layer itself and only watches the player's.
    collision_layer = 0;
    collision_mask = CAMADA_JOGADOR;
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

void PilhaLanterna::_ao_entrar(motor::Node* corpo) {
    // The flag is needed because switching off monitoring and freeing the node both take effect
    // later, so another entry could still arrive.
    if (_coletada || !dynamic_cast<Vezo*>(corpo)) return;
    _coletada = true;
    // Without a Jogo instance the battery is used up all the same.
    if (Jogo* jogo = Jogo::instancia()) jogo->recarregar_lanterna(CARGA);
    set_monitoring_deferred(false);
    queue_free();
}
