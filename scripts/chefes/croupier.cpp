/*
 * Alternates between a spin and a danger window, both timed by `tempo_fase`, with `estado`
 * choosing the work of each frame. The end of a spin draws a result and switches on the pipes, the
 * shadows or both. The window closes by a touch of the ball or by time, and either way
 * _apagar_tudo() puts the hazards out before the next spin. The last touch needed goes on to
 * _vencer().
 */
#include "scripts/chefes/croupier.hpp"

#include "motor/core/interval.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/bolinha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/sombra_croupier.hpp"

Croupier::Croupier() : Chefe("Croupier", ESPACAMENTO) {}

std::unique_ptr<Croupier> Croupier::criar(motor::Vec2 pos) {
    auto c = std::make_unique<Croupier>();
    c->position = pos;
    return c;
}

void Croupier::_ready() {
    _montar_estacoes(
        ALTURA_CANO,
        [](motor::Vec2 boca) {
            auto cano = Cano::criar(boca, Cano::DANO_ALTO, Cano::CENTRO_DANO_ALTO, CANO_APAGADO, true);
            // Both pictures are set before the pipe is returned and added, because Cano::_ready()
            // already reads `textura_apagada`.
            cano->textura_acesa = CANO_ACESO;
            cano->textura_apagada = CANO_APAGADO;
            return cano;
        },
        false);
    // 2 * j - 1 gives -1 and 1, so the shadows start at x -160 and 160.
    for (int j = 0; j < 2; ++j)
        sombras.emplace_back(add_child(SombraCroupier::criar(motor::Vec2((2 * j - 1) * X_SOMBRA, 0.0))));
    bolinha = motor::Handle<Bolinha>(add_child(Bolinha::criar(motor::Vec2(0.0, 0.0))));
    auto corpo = Arte::sprite_base(IMAGEM_CORPO);
    corpo->set_name(CORPO);
    corpo->position = motor::Vec2(0.0, ALTURA_CORPO);
    corpo->z_index = -1;
    add_child(std::move(corpo));
}

void Croupier::_process(double dt) {
    switch (estado) {
        case EstadoLuta::GIRANDO:
            tempo_fase += dt;
            if (motor::interval_reached(tempo_fase, TEMPO_GIRO, dt)) {
                tempo_fase = 0.0;
                _resultado_do_giro();
            }
            break;
        case EstadoLuta::PERIGO:
            // Tested before the timer, so a touch on the window's last frame still counts.
            // `dentro` is a state, not an event: a player already on the ball when the window
            // opens scores on the next frame.
            if (Bolinha* b = bolinha.get(); b && b->dentro) {
                _marcar_golpe();
                return;
            }
            tempo_fase += dt;
            if (motor::interval_reached(tempo_fase, TEMPO_PERIGO, dt)) {
                tempo_fase = 0.0;
                _apagar_tudo();
                estado = EstadoLuta::GIRANDO;
            }
            break;
        case EstadoLuta::VENCIDO:
            break;
    }
}

void Croupier::_resultado_do_giro() {
    // The cast relies on the declaration order of Resultado: 0 red, 1 black, 2 zero. Without a
    // tree the result is red.
    const auto r = static_cast<Resultado>(tree() ? tree()->random().range_int(0, 2) : 0);
    if (r == Resultado::VERMELHO || r == Resultado::ZERO) _ligar_canos(true);
    if (r == Resultado::PRETO || r == Resultado::ZERO)
        for (const auto& h : sombras)
            if (SombraCroupier* s = h.get()) s->ativar();
    estado = EstadoLuta::PERIGO;
}

void Croupier::_apagar_tudo() {
    _ligar_canos(false);
    for (const auto& h : sombras)
        if (SombraCroupier* s = h.get()) s->desativar();
}

void Croupier::_marcar_golpe() {
    _apagar_tudo();
    ++golpes;
    tempo_fase = 0.0;
    estado = EstadoLuta::GIRANDO;
    // Checked after the state is back to GIRANDO: if _vencer() turns the win down, the fight goes
    // on spinning and, with >=, a later touch tries again.
    if (golpes >= GOLPES_NECESSARIOS) _vitoria();
}

void Croupier::_vitoria() {
    _vencer([this] {
        estado = EstadoLuta::VENCIDO;
        _remover_estacoes();
        for (const auto& h : sombras)
            if (SombraCroupier* s = h.get()) s->queue_free();
        sombras.clear();
        if (Bolinha* b = bolinha.get()) b->queue_free();
        bolinha = {};
        _sumir_corpo();
    });
}
