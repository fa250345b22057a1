#include "scripts/inimigos/pombo.hpp"

#include "motor/core/interval.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/vezo.hpp"

Pombo::Pombo() : Andarilho("Pombo", NOME_SPRITE) {}

void Pombo::_physics_process(double dt) {
    if (_voando) {
        _voar();
        return;
    }
    _cair(dt);
    const Vezo* v = _vezo();
    if (v && _distancia(*v) < DISTANCIA_ALERTA) {
        _alerta += dt;
        _escala({1.0 + INCHACO.x * _alerta, 1.0 + INCHACO.y * _alerta});
        velocity.x = 0.0;
        if (motor::interval_reached(_alerta, TELEGRAFIA, dt)) _decolar(*v);
    } else {
        _alerta = 0.0;
        _escala({1.0, 1.0});
        // Turning comes before the speed: walking on into the wall it met
        // would hold it there, turning back and forth.
        if (is_on_wall()) direcao = -direcao;  // as the last move left it
        velocity.x = direcao * VELOCIDADE;
    }
    if (auto* s = dynamic_cast<motor::Sprite*>(visual())) s->flip_h = direcao < 0;
    move_and_slide();
}

void Pombo::_voar() {
    if (global_position().y < ALTURA_SUMIR) {
        queue_free();
        return;
    }
    // It climbs at its take-off speed all the way; a ledge it slides along
    // on the way up does not keep it there.
    velocity = {direcao * VELOCIDADE_VOO, IMPULSO};
    move_and_slide();
}

void Pombo::_decolar(const Vezo& vezo) {
    _voando = true;
    direcao = vezo.global_position().x > global_position().x ? -1 : 1;
    velocity.y = IMPULSO;
    _desligar_dano();
}

void Pombo::_escala(motor::Vec2 e) {
    if (motor::Node2D* s = visual()) s->scale = e;
}

void Pombo::_ao_tocar(Vezo& vezo) { vezo.levar_dano(global_position()); }
