/*
 * Steers the henchman once per physics step: fall, pick a sideways speed from the player's offset,
 * test for her steam burst, then move. Giving up comes before that move, so the zeroed speed
 * already counts in the same step, and _desistiu limits later steps to falling.
 */
#include "scripts/inimigos/capanga.hpp"

#include <cmath>

#include "scripts/vezo.hpp"

Capanga::Capanga() : Andarilho("Capanga", "Visual") {
    _montar(IMAGEM, TAMANHO_DANO, CENTRO_DANO, motor::Shape2D::capsule(RAIO, ALTURA), CENTRO_FORMA);
}

std::unique_ptr<Capanga> Capanga::criar(motor::Vec2 pos) {
    auto c = std::make_unique<Capanga>();
    c->position = pos;
    return c;
}

void Capanga::_physics_process(double dt) {
    _cair(dt);
    if (_desistiu) {
        move_and_slide();
        return;
    }
    if (const Vezo* v = _vezo()) {
        const double dx = v->global_position().x - global_position().x;
        // Within 20 px he keeps his last direcao, so a dx of 0 never has to pick a side.
        if (std::abs(dx) > DISTANCIA_PARADA) {
            direcao = dx > 0 ? 1 : -1;
            velocity.x = VELOCIDADE * direcao;
        } else {
            velocity.x = 0.0;
        }
        if (v->estado == Vezo::Estado::VAPOR && _distancia(*v) < RAIO_DERRUBAR) _desistir();
    } else {
        velocity.x = VELOCIDADE * direcao;
    }
    move_and_slide();
    // A wall turns him back; while the player is there, the next step points
    // him at her again, so he keeps pressing against a wall between them.
    if (!_desistiu && is_on_wall()) direcao = -direcao;
}

void Capanga::_ao_tocar(Vezo& vezo) { vezo.empurrar(global_position()); }

void Capanga::_desistir() {
    _desistiu = true;
    velocity.x = 0.0;
    _desligar_dano();
    if (motor::Node2D* v = visual()) {
        // Signed by direcao: 80 degrees is about 1.396 rad, negative when he faces left.
        v->rotation = ANGULO_CAIDO * motor::PI / 180.0 * direcao;
        v->modulate = motor::Color{COR_CAIDO.r, COR_CAIDO.g, COR_CAIDO.b, v->modulate.a};
    }
}
