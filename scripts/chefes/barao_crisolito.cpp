/*
 * Runs the fight as a chain of phases that goes only forward. Turned valves end the first phase
 * through _ao_girar; coupled wagons and the escape time end the next two in _process. Each change
 * of phase removes the pieces no longer needed before adding its own, all as children of the boss,
 * so their positions are relative to him.
 */
#include "scripts/chefes/barao_crisolito.hpp"

#include "motor/core/interval.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "scripts/itens/vagao.hpp"

BaraoCrisolito::BaraoCrisolito() : Chefe("BaraoCrisolito", ESPACAMENTO) {}

std::unique_ptr<BaraoCrisolito> BaraoCrisolito::criar(motor::Vec2 pos) {
    auto b = std::make_unique<BaraoCrisolito>();
    b->position = pos;
    return b;
}

void BaraoCrisolito::_ready() {
    // Named so that _entrar_traje can find it and swap its texture.
    auto corpo = std::make_unique<motor::Sprite>(CORPO);
    corpo->texture = motor::TextureCache::load(IMAGEM_CORPO);
    corpo->centered = false;
    corpo->position = CANTO_CORPO;
    add_child(std::move(corpo));
    _montar_estacoes(ALTURA_CANO_PADRAO, Cano::criar_padrao, true);
    _iniciar_rodizio();
}

int BaraoCrisolito::engatados() const {
    int n = 0;
    // A handle whose wagon is gone gives null and counts as not coupled.
    for (const auto& h : vagoes)
        if (const Vagao* v = h.get(); v && v->engatado) ++n;
    return n;
}

void BaraoCrisolito::_process(double dt) {
    if (vencido) return;
    // The pipes keep their rotation through the valves and the wagons.
    if (fase != Fase::VAPREIRA) _rodar_canos(dt, INTERVALO_INICIAL);
    // Recounted each frame, so all the wagons must be coupled at the same time. The frame that
    // starts the escape adds nothing to tempo_fuga, as the other branch is not taken.
    if (fase == Fase::TRAJE && engatados() >= TOTAL_VAGOES) {
        _entrar_vapreira();
    } else if (fase == Fase::VAPREIRA) {
        tempo_fuga += dt;
        if (motor::interval_reached(tempo_fuga, TEMPO_FUGA, dt))
            _vencer([this] {
                fase = Fase::VENCIDO;
                // Only the body stays, in its suit.
                if (MagmaSubindo* m = magma.get()) m->queue_free();
                magma = {};
            });
    }
}

void BaraoCrisolito::_ao_girar() {
    // Turns reported in a later phase do not count, so the wagons are created only once.
    if (fase != Fase::PERFURATRIZ) return;
    if (++giradas >= ESTACOES) _entrar_traje();
}

void BaraoCrisolito::_entrar_traje() {
    fase = Fase::TRAJE;
    Arte::trocar(find_child(CORPO), IMAGEM_TRAJE);
    for (const auto& h : valvulas)
        if (ValvulaChefe* v = h.get()) v->queue_free();
    valvulas.clear();
    for (int i = 0; i < TOTAL_VAGOES; ++i) {
        auto v = Vagao::criar(AMPLITUDE_VAGAO, PERIODO_VAGAO);
        // Gives x = -128, 0 and 128, with y = -8. The 1 subtracted is the middle index of three
        // wagons and has to change along with TOTAL_VAGOES.
        v->position = motor::Vec2((i - 1) * PASSO_VAGAO, ALTURA_VAGAO);
        vagoes.emplace_back(add_child(std::move(v)));
    }
}

void BaraoCrisolito::_entrar_vapreira() {
    fase = Fase::VAPREIRA;
    for (const auto& h : vagoes)
        if (Vagao* v = h.get()) v->queue_free();
    vagoes.clear();
    _remover_estacoes();
    auto m = MagmaSubindo::criar();
    m->position = POSICAO_MAGMA;
    magma = motor::Handle<MagmaSubindo>(add_child(std::move(m)));
}
