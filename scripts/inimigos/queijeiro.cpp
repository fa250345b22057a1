#include "scripts/inimigos/queijeiro.hpp"

#include "motor/render/sprite.hpp"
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
    motor::Node2D* v = visual();
    if (!v) return;
    v->rotation += direcao * GIRO * dt;
    // The picture stands on its bottom centre, but a wheel turns about its
    // middle: move the picture so that its centre stays put, or half of
    // every turn would sink the wheel into the ground.
    const motor::Vec2 meio = _meio_da_figura();
    v->position = meio - meio.rotated(v->rotation);
}

motor::Vec2 Queijeiro::_meio_da_figura() const {
    if (auto* s = dynamic_cast<const motor::Sprite*>(visual())) {
        const motor::Rect2 r = s->get_rect();
        return r.position + r.size * 0.5;
    }
    return CENTRO_FORMA;
}

void Queijeiro::_ao_tocar(Vezo& vezo) { vezo.levar_dano(global_position()); }
