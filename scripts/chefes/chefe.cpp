/*
 * Supplies the stations, the rotation that lights one pipe at a time and the single way to win,
 * _vencer(). The parts are children of the boss; `canos` and `valvulas` hold just handles to them,
 * so a part may disappear and is checked for null when fetched. `indice` and `tempo_fase` are also
 * open to the derived bosses for their own phases.
 */
#include "scripts/chefes/chefe.hpp"

#include "motor/core/interval.hpp"
#include "motor/core/scene_tree.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

Chefe::Chefe(const std::string& nome, double espacamento) : motor::Node2D(nome), _espacamento(espacamento) {}

Cano* Chefe::_cano(int i) const {
    // The list is empty before _montar_estacoes() and after _remover_estacoes(); the bounds check
    // then gives null for every index.
    return i >= 0 && i < static_cast<int>(canos.size()) ? canos[static_cast<size_t>(i)].get() : nullptr;
}

void Chefe::_montar_estacoes(double altura_cano, const FabricaCano& fazer, bool com_valvulas) {
    for (int i = 0; i < ESTACOES; ++i) {
        const double x = estacao(i);
        Cano* cano = add_child(fazer(motor::Vec2(x, altura_cano)));
        canos.emplace_back(cano);
        if (!com_valvulas) continue;
        ValvulaChefe* v = add_child(ValvulaChefe::criar(motor::Vec2(x, 0.0)));
        v->cano = motor::Handle<Cano>(cano);
        v->girada.connect(this, [this] { _ao_girar(); });
        valvulas.emplace_back(v);
    }
}

void Chefe::_iniciar_rodizio() {
    indice = 0;
    tempo_fase = 0.0;
    if (Cano* c = _cano(indice)) c->ativar();
}

bool Chefe::_rodar_canos(double dt, double intervalo) {
    tempo_fase += dt;
    if (!motor::interval_reached(tempo_fase, intervalo, dt)) return false;
    tempo_fase = 0.0;
    if (Cano* c = _cano(indice)) c->desativar();
    // Wraps from 2 to 0. It counts stations, not surviving pipes, so a pipe that has gone still
    // takes its turn, with nothing lit.
    indice = (indice + 1) % ESTACOES;
    if (Cano* c = _cano(indice)) c->ativar();
    return true;
}

void Chefe::_ligar_canos(bool ligar) {
    for (const auto& h : canos)
        if (Cano* c = h.get()) ligar ? c->ativar() : c->desativar();
}

void Chefe::_remover_estacoes() {
    for (const auto& h : valvulas)
        if (ValvulaChefe* v = h.get()) v->queue_free();
    for (const auto& h : canos)
        if (Cano* c = h.get()) {
            // Switched off first because queue_free() defers the removal, and a lit pipe could
            // still hurt until then.
            c->desativar();
            c->queue_free();
        }
    valvulas.clear();
    canos.clear();
}

void Chefe::_sumir_corpo() { Arte::sumir(find_child(CORPO)); }

void Chefe::_vencer(const std::function<void()>& limpar) {
    if (vencido) return;
    Vezo* v = nullptr;
    if (tree()) {
        const auto jogadores = tree()->get_nodes_in_group("vezo");
        if (!jogadores.empty()) v = dynamic_cast<Vezo*>(jogadores.front());
    }
    // A player who has died in the wait before the reload beats nothing:
    // the fight starts again as it stood.
    if (v && v->morta()) return;
    // Set before `limpar` and the signal, so that a further call made from inside either one
    // returns at the top.
    vencido = true;
    if (limpar) limpar();
    if (v) v->comemorar();
    if (Jogo* jogo = Jogo::instancia()) {
        // Cleared before salvar(), so the save is made with no checkpoint left.
        jogo->limpar_checkpoint();
        jogo->salvar();
    }
    derrotado.emit();
}
