/*
 * Sells a life to a player who walks in. _ready connects body_entered to _ao_entrar, which checks,
 * charges and starts the flash; _esfriando, set there and cleared when the tween ends, blocks
 * sales in between.
 */
#include "scripts/itens/vendedor.hpp"

#include "motor/core/tween.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

Vendedor::Vendedor() : motor::Area("Vendedor") {
    collision_layer = 0;
    collision_mask = 2;
    add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_AREA)));
    _visual = add_child(Arte::sprite_base(IMAGEM));
    _visual->position = {0, ALTURA_DO_CHAO};
}

std::unique_ptr<Vendedor> Vendedor::criar(motor::Vec2 pos) {
    auto v = std::make_unique<Vendedor>();
    v->position = pos;
    return v;
}

void Vendedor::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

void Vendedor::_ao_entrar(motor::Node* corpo) {
    Jogo* jogo = Jogo::instancia();
    // Exactly PRECO is enough: 20 drops buy a life and leave 0, 19 are refused.
    if (_esfriando || !dynamic_cast<Vezo*>(corpo) || !jogo || jogo->gotas < PRECO) return;
    _esfriando = true;
    jogo->gotas -= PRECO;
    // The price is taken from gotas directly, not through somar_gotas, so the signal must be
    // emitted here.
    jogo->gotas_mudaram.emit(jogo->gotas);
    jogo->vidas += 1;

    // Captured by value; the tint is skipped once the picture is gone.
    motor::Handle<motor::Node2D> h = _visual;
    auto tinta = [h](motor::Color c) { if (auto* v = h.get()) v->modulate = c; };
    auto tween = create_tween();
    tween->tween_color(tinta, motor::Color{}, COR_PISCADA, TEMPO_PISCADA);
    tween->tween_color(tinta, COR_PISCADA, motor::Color{}, TEMPO_PISCADA);
    tween->on_finished([this] { _esfriando = false; });
}
