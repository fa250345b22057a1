/*
 * Marks one hook per cycle and checks on each frame whether the player stands in the marked one. A
 * catch short of the goal or the end of the timer starts a new cycle; the last catch needed goes
 * to _vencer(). Hooks that have gone are dropped from the list first, which is why the loops that
 * follow can use the handles without a null check.
 */
#include "scripts/chefes/jau_do_fundo.hpp"

#include <algorithm>

#include "motor/core/interval.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/anzol.hpp"

JauDoFundo::JauDoFundo() : Chefe("JauDoFundo", ESPACAMENTO) {}

std::unique_ptr<JauDoFundo> JauDoFundo::criar(motor::Vec2 pos) {
    auto j = std::make_unique<JauDoFundo>();
    j->position = pos;
    return j;
}

void JauDoFundo::_ready() {
    for (int i = 0; i < ESTACOES; ++i)
        anzois.emplace_back(add_child(Anzol::criar(motor::Vec2(estacao(i), 0.0))));
    auto corpo = Arte::animado(IMAGEM_CORPO, QUADROS_CORPO, FPS_CORPO);
    corpo->set_name(CORPO);
    corpo->position = motor::Vec2(0.0, ALTURA_CORPO);
    corpo->z_index = -1;
    add_child(std::move(corpo));
    _novo_ciclo();
}

void JauDoFundo::_esquecer_anzois_idos() {
    std::erase_if(anzois, [](const motor::Handle<Anzol>& h) { return h.get() == nullptr; });
}

void JauDoFundo::_novo_ciclo() {
    _esquecer_anzois_idos();
    tempo_fase = 0.0;
    if (anzois.empty()) return;
    const int n = static_cast<int>(anzois.size());
    // Every hook is in the draw, including the one marked before, so the mark may stay where it
    // was. With three hooks the index is 0 to 2.
    const int marcado = tree() ? tree()->random().range_int(0, n - 1) : 0;
    for (int i = 0; i < n; ++i) anzois[static_cast<size_t>(i)]->marcar_correto(i == marcado);
}

void JauDoFundo::_process(double dt) {
    if (vencido) return;
    _esquecer_anzois_idos();
    for (const auto& h : anzois)
        if (h->dentro && h->correto) {
            // The loop must end after this call, since it can erase from `anzois` or clear it,
            // leaving the iterators invalid.
            _fisgar();
            return;
        }
    tempo_fase += dt;
    if (motor::interval_reached(tempo_fase, TEMPO_CICLO, dt)) _novo_ciclo();
}

void JauDoFundo::_fisgar() {
    ++fisgadas;
    if (fisgadas >= FISGADAS_NECESSARIAS)
        _vitoria();
    else
        _novo_ciclo();
}

void JauDoFundo::_vitoria() {
    _vencer([this] {
        for (const auto& h : anzois)
            if (Anzol* a = h.get()) a->queue_free();
        anzois.clear();
        _sumir_corpo();
    });
}
