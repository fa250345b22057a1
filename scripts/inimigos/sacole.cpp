/*
 * Patrols until the player's steam burst is close, then leaves the piece to a tween that ends by
 * removing it. _derretendo is never cleared: it stops the physics step, which keeps _derreter from
 * starting a second tween, and makes the touch harmless.
 */
#include "scripts/inimigos/sacole.hpp"

#include "motor/core/tween.hpp"
#include "scripts/vezo.hpp"

Sacole::Sacole() : Andarilho("Sacole", "Visual") {
    _montar(IMAGEM, TAMANHO_DANO, CENTRO_DANO, motor::Shape2D::capsule(RAIO, ALTURA), CENTRO_FORMA);
}

std::unique_ptr<Sacole> Sacole::criar(motor::Vec2 pos) {
    auto s = std::make_unique<Sacole>();
    s->position = pos;
    return s;
}

void Sacole::_physics_process(double dt) {
    if (_derretendo) return;  // it neither falls nor walks any more
    _patrulhar(dt, VELOCIDADE);
    const Vezo* v = _vezo();
    if (v && v->estado == Vezo::Estado::VAPOR && _distancia(*v) < RAIO_DERRETE) _derreter();
}

void Sacole::_ao_tocar(Vezo& vezo) { vezo.levar_dano(global_position()); }

void Sacole::_derreter() {
    _derretendo = true;
    velocity = {0.0, 0.0};
    _desligar_dano();
    // The setters look the picture up through this handle on each call and skip it once it is
    // gone.
    motor::Handle<motor::Node2D> h(visual());
    auto tween = create_tween();
    tween->set_parallel();
    if (motor::Node2D* v = h.get()) {
        tween->tween_vec2([h](motor::Vec2 e) { if (auto* s = h.get()) s->scale = e; }, v->scale, ESCALA_DERRETIDA,
                          TEMPO_DERRETER);
        tween->tween_method([h](double a) { if (auto* s = h.get()) s->modulate.a = float(a); }, v->modulate.a, 0.0,
                            TEMPO_DERRETER);
    } else {
        // With no picture, this wait still holds the removal back by 0.3 s.
        tween->tween_interval(TEMPO_DERRETER);
    }
    tween->on_finished([this] { queue_free(); });
}
