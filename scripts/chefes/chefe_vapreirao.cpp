/*
 * Runs a fight in phases, where `fase` picks the work of each frame and turned valves push it
 * forward. RITMO uses the inherited rotation; PRESSAO inverts it, so that the pipe at `indice` is
 * the dark one, and adds a second timer for bubbles. ALIVIO has no per-frame work here: it
 * replaces the stations with an updraft and a main valve, whose signal leads to _vencer().
 */
#include "scripts/chefes/chefe_vapreirao.hpp"

#include "motor/core/interval.hpp"
#include "motor/core/scene_tree.hpp"
#include "scripts/chefes/bolha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/correnteza.hpp"
#include "scripts/chefes/registro.hpp"
#include "scripts/chefes/valvula_chefe.hpp"

ChefeVapreirao::ChefeVapreirao() : Chefe("ChefeVapreirao", ESPACAMENTO) {}

std::unique_ptr<ChefeVapreirao> ChefeVapreirao::criar(motor::Vec2 pos) {
    auto c = std::make_unique<ChefeVapreirao>();
    c->position = pos;
    return c;
}

void ChefeVapreirao::_ready() {
    _montar_estacoes(ALTURA_CANO, &Cano::criar_alto, true);
    _iniciar_rodizio();
}

void ChefeVapreirao::_process(double dt) {
    if (fase == Fase::RITMO) {
        _rodar_canos(dt, INTERVALO_RITMO);
    } else if (fase == Fase::PRESSAO) {
        tempo_fase += dt;
        if (motor::interval_reached(tempo_fase, INTERVALO_PRESSAO, dt)) {
            tempo_fase = 0.0;
            // All go off, then all but the gap come on. When `indice` moves from 0 to 1, pipes 0
            // and 2 light up and pipe 1 is left dark.
            _ligar_canos(false);
            indice = (indice + 1) % ESTACOES;
            for (int i = 0; i < ESTACOES; ++i)
                if (Cano* c = _cano(i); c && i != indice) c->ativar();
        }
        tempo_bolha += dt;
        if (motor::interval_reached(tempo_bolha, INTERVALO_BOLHA, dt)) {
            tempo_bolha = 0.0;
            _soltar_bolha();
        }
    }
}

void ChefeVapreirao::_ao_girar() {
    ++giradas;
    // The count restarts at 0 in _iniciar_pressao(), so the second phase needs three more turns.
    if (giradas < ESTACOES) return;
    if (fase == Fase::RITMO)
        _iniciar_pressao();
    else if (fase == Fase::PRESSAO)
        _iniciar_alivio();
}

void ChefeVapreirao::_iniciar_pressao() {
    fase = Fase::PRESSAO;
    giradas = 0;
    tempo_fase = 0.0;
    tempo_bolha = 0.0;
    for (const auto& h : valvulas)
        if (ValvulaChefe* v = h.get()) v->reiniciar();
    // The rotation may have left any of the pipes lit, so all go off before the gap is placed at
    // the left.
    _ligar_canos(false);
    indice = 0;
    for (int i = 1; i < ESTACOES; ++i)
        if (Cano* c = _cano(i)) c->ativar();
}

void ChefeVapreirao::_iniciar_alivio() {
    fase = Fase::ALIVIO;
    _remover_estacoes();
    correnteza = motor::Handle<Correnteza>(add_child(Correnteza::criar(motor::Vec2(0.0, 0.0))));
    Registro* r = add_child(Registro::criar(motor::Vec2(0.0, ALTURA_REGISTRO)));
    r->aberto.connect(this, [this] { _vitoria(); });
    registro = motor::Handle<Registro>(r);
}

void ChefeVapreirao::_soltar_bolha() {
    // Draws 0, 1 and 2 give x -208, 0 and 208, as PASSO_BOLHA is 26 * 16 / 2 = 208. Without a tree
    // the bubble rises in the middle.
    const int r = tree() ? tree()->random().range_int(0, 2) : 1;
    add_child(Bolha::criar(motor::Vec2((r - 1) * PASSO_BOLHA, 0.0)));
}

// The main valve wins; the updraft, the main valve and the bubbles stay.
void ChefeVapreirao::_vitoria() {
    // The phase changes inside the clean-up, so it stays ALIVIO when _vencer() turns the win down.
    _vencer([this] { fase = Fase::VENCIDO; });
}
