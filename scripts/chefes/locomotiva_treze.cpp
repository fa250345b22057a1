/*
 * Sets up a boss fight from pipe stations, a body picture and three swaying wagons, then checks
 * the wagons each frame until all of them are coupled. _ready builds the parts and starts the pipe
 * rotation that _process drives, and the win removes the stations.
 */
#include "scripts/chefes/locomotiva_treze.hpp"

#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/itens/vagao.hpp"

LocomotivaTreze::LocomotivaTreze() : Chefe("LocomotivaTreze", ESPACAMENTO) {}

std::unique_ptr<LocomotivaTreze> LocomotivaTreze::criar(motor::Vec2 pos) {
    auto l = std::make_unique<LocomotivaTreze>();
    l->position = pos;
    return l;
}

void LocomotivaTreze::_ready() {
    _montar_estacoes(ALTURA_CANO_PADRAO, Cano::criar_padrao, false);
    auto corpo = Arte::sprite_base(IMAGEM_CORPO);
    corpo->set_name(CORPO);
    corpo->position = POSICAO_CORPO;
    corpo->z_index = Z_CORPO;
    add_child(std::move(corpo));
    for (int i = 0; i < TOTAL_VAGOES; ++i) {
        auto v = Vagao::criar(AMPLITUDE_VAGAO, PERIODO_VAGAO);
        // The x offsets come out as -128, 0 and 128, so the middle wagon sits on the boss's own x.
        v->position = motor::Vec2((i - 1) * PASSO_VAGAO, ALTURA_VAGAO);
        vagoes.emplace_back(add_child(std::move(v)));
    }
    _iniciar_rodizio();
}

int LocomotivaTreze::engatados() const {
    int n = 0;
    // A handle whose wagon is gone counts as not coupled.
    for (const auto& h : vagoes)
        if (const Vagao* v = h.get(); v && v->engatado) ++n;
    return n;
}

void LocomotivaTreze::_process(double dt) {
    if (vencido) return;
    _rodar_canos(dt, INTERVALO);
    // The coupled wagons and the engine stay; only the pipes go.
    if (engatados() >= TOTAL_VAGOES) _vencer([this] { _remover_estacoes(); });
}
