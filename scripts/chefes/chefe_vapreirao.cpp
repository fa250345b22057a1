#include "scripts/chefes/chefe_vapreirao.hpp"

#include "motor/core/scene_tree.hpp"
#include "scripts/chefes/bolha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/correnteza.hpp"
#include "scripts/chefes/registro.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

ChefeVapreirao::ChefeVapreirao() : motor::Node2D("ChefeVapreirao") {}

std::unique_ptr<ChefeVapreirao> ChefeVapreirao::criar(motor::Vec2 pos) {
    auto c = std::make_unique<ChefeVapreirao>();
    c->position = pos;
    return c;
}

Cano* ChefeVapreirao::_cano(int i) const {
    return i >= 0 && i < static_cast<int>(canos.size()) ? canos[i].get() : nullptr;
}

void ChefeVapreirao::_ready() {
    for (int i = 0; i < ESTACOES; ++i) {
        const double x = x_da_estacao(i);
        Cano* cano = add_child(Cano::criar_alto(motor::Vec2(x, ALTURA_CANO)));
        canos.emplace_back(cano);
        ValvulaChefe* v = add_child(ValvulaChefe::criar(motor::Vec2(x, 0.0)));
        v->cano = motor::Handle<Cano>(cano);
        v->girada.connect(this, [this] { _ao_girar(); });
        valvulas.emplace_back(v);
    }
    if (Cano* c = _cano(0)) c->ativar();
}

void ChefeVapreirao::_process(double dt) {
    if (fase == Fase::RITMO) {
        tempo_fase += dt;
        if (tempo_fase >= INTERVALO_RITMO) {
            tempo_fase = 0.0;
            if (Cano* c = _cano(indice)) c->desativar();
            indice = (indice + 1) % ESTACOES;
            if (Cano* c = _cano(indice)) c->ativar();
        }
    } else if (fase == Fase::PRESSAO) {
        tempo_fase += dt;
        if (tempo_fase >= INTERVALO_PRESSAO) {
            tempo_fase = 0.0;
            for (int i = 0; i < ESTACOES; ++i)
                if (Cano* c = _cano(i)) c->desativar();
            indice = (indice + 1) % ESTACOES;
            for (int i = 0; i < ESTACOES; ++i)
                if (Cano* c = _cano(i); c && i != indice) c->ativar();
        }
        tempo_bolha += dt;
        if (tempo_bolha >= INTERVALO_BOLHA) {
            tempo_bolha = 0.0;
            _soltar_bolha();
        }
    }
}

void ChefeVapreirao::_ao_girar() {
    ++giradas;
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
    for (int i = 0; i < ESTACOES; ++i)
        if (Cano* c = _cano(i)) c->desativar();
    indice = 0;
    for (int i = 1; i < ESTACOES; ++i)
        if (Cano* c = _cano(i)) c->ativar();
}

void ChefeVapreirao::_iniciar_alivio() {
    fase = Fase::ALIVIO;
    for (const auto& h : canos)
        if (Cano* c = h.get()) {
            c->desativar();
            c->queue_free();
        }
    for (const auto& h : valvulas)
        if (ValvulaChefe* v = h.get()) v->queue_free();
    canos.clear();
    valvulas.clear();
    correnteza = motor::Handle<Correnteza>(add_child(Correnteza::criar(motor::Vec2(0.0, 0.0))));
    Registro* r = add_child(Registro::criar(motor::Vec2(0.0, ALTURA_REGISTRO)));
    r->aberto.connect(this, [this] { _vitoria(); });
    registro = motor::Handle<Registro>(r);
}

void ChefeVapreirao::_soltar_bolha() {
    const int r = tree() ? tree()->random().range_int(0, 2) : 1;
    add_child(Bolha::criar(motor::Vec2((r - 1) * PASSO_BOLHA, 0.0)));
}

void ChefeVapreirao::_vitoria() {
    if (fase == Fase::VENCIDO) return;
    fase = Fase::VENCIDO;
    if (tree()) {
        const auto jogadores = tree()->get_nodes_in_group("vezo");
        if (!jogadores.empty())
            if (auto* v = dynamic_cast<Vezo*>(jogadores.front())) v->comemorar();
    }
    if (Jogo* jogo = Jogo::instancia()) {
        jogo->limpar_checkpoint();
        jogo->salvar();
    }
    derrotado.emit();
}
