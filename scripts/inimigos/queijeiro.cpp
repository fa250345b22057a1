#include "scripts/inimigos/queijeiro.hpp"

#include "scripts/vezo.hpp"

Queijeiro::Queijeiro() : Andarilho("Queijeiro", "Visual") {
    _montar(IMAGEM, TAMANHO_DANO, CENTRO_DANO, motor::Shape2D::circle(RAIO), CENTRO_FORMA);
}

std::unique_ptr<Queijeiro> Queijeiro::criar(motor::Vec2 pos) {
    auto q = std::make_unique<Queijeiro>();
    q->position = pos;
    return q;
}

void Queijeiro::_physics_process(double dt) {
    _patrulhar(dt, VELOCIDADE);
    // The picture turns about the piece's origin, its bottom centre.
    if (motor::Node2D* v = visual()) v->rotation += direcao * GIRO * dt;
}

void Queijeiro::_ao_tocar(Vezo& vezo) { vezo.levar_dano(global_position()); }
