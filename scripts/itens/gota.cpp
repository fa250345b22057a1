/*
 * Bobs the picture until the player's first entry, then hands it to a tween that ends by removing
 * the node. The _coletada flag marks the change of hands: before it _process owns the picture's
 * height, after it the tween does.
 */
#include "scripts/itens/gota.hpp"

#include <cmath>

#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/tween.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

Gota::Gota() : motor::Area("Gota") {}

void Gota::_ready() {
    _sprite = dynamic_cast<motor::Node2D*>(find_child("Sprite"));
    if (auto* s = _sprite.get())
        _base_y = s->position.y;
    else
        motor::log_error("Gota: the piece has no picture \"Sprite\"");
    // A random starting phase keeps neighbouring drops out of step. One full bob takes 2 * PI / 3,
    // about 2.1 s.
    _tempo = tree()->random().range(0.0, 2.0 * motor::PI);
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

void Gota::_process(double dt) {
    if (_coletada) return;  // the rise takes the bob's place
    _tempo += RITMO_BALANCO * dt;
    if (auto* s = _sprite.get()) s->position.y = _base_y + std::sin(_tempo) * ALTURA_BALANCO;
}

void Gota::_ao_entrar(motor::Node* corpo) {
    if (_coletada || !dynamic_cast<Vezo*>(corpo)) return;
    // Set first, so that another entry during the 0.25 s of the rise cannot count the drop twice.
    _coletada = true;
    if (Jogo* jogo = Jogo::instancia()) jogo->somar_gotas(1);
    set_monitoring_deferred(false);

    auto brilho = std::make_unique<motor::Sprite>("Brilho");
    brilho->set_texture_path(BRILHO);
    if (auto* s = _sprite.get()) brilho->position = s->position;
    brilho->scale = {ESCALA_BRILHO_INICIAL, ESCALA_BRILHO_INICIAL};
    // The tween's callbacks hold handles instead of pointers, so a child that is gone by then is
    // skipped.
    motor::Handle<motor::Sprite> h_brilho = add_child(std::move(brilho));
    motor::Handle<motor::Node2D> h_sprite = _sprite;

    auto tween = create_tween();
    tween->set_parallel();
    if (h_sprite) {
        // Starts from the current bobbed height to avoid a jump. The target is fixed, so the
        // picture rises between 10.5 and 13.5 px, depending on the bob.
        const double de_y = h_sprite->position.y;
        tween->tween_method([h_sprite](double y) { if (auto* s = h_sprite.get()) s->position.y = y; }, de_y,
                            _base_y - SUBIDA_COLETA, TEMPO_COLETA);
        tween->tween_method([h_sprite](double a) { if (auto* s = h_sprite.get()) s->modulate.a = float(a); },
                            h_sprite->modulate.a, 0.0, TEMPO_COLETA);
    }
    tween->tween_method(
        [h_brilho](double k) { if (auto* b = h_brilho.get()) b->scale = {k, k}; }, ESCALA_BRILHO_INICIAL,
        ESCALA_BRILHO_FINAL, TEMPO_COLETA);
    tween->tween_method([h_brilho](double a) { if (auto* b = h_brilho.get()) b->modulate.a = float(a); }, 1.0, 0.0,
                        TEMPO_COLETA);
    // The removal waits for the tween, because the sparkle and the picture are children and would
    // vanish with the node.
    tween->on_finished([this] { queue_free(); });
}
