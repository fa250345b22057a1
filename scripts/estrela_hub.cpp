/*
 * Builds a full-screen challenge menu once, in _ready: a title, then either a locked line or a
 * grid of buttons with a status line below. Texts are read from Jogo at that moment and are not
 * refreshed later. A pressed button leads through _jogar to a scene change.
 */
#include "scripts/estrela_hub.hpp"

#include <algorithm>
#include <cstdio>

#include "motor/core/scene_tree.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/color_rect.hpp"
#include "motor/ui/grid_container.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/margin_container.hpp"
#include "motor/ui/v_box_container.hpp"
#include "scripts/jogo.hpp"

EstrelaHub::EstrelaHub() : motor::Control("EstrelaHub") {
    set_anchors_full_rect();
    // The root and its background span the whole screen, so both ignore the mouse.
    mouse_filter = MouseFilter::Ignore;
}

// Clamping keeps the number to two digits, so the text fits the buffer: 3 gives "E03" and 120
// gives "E99". texto_botao looks up this same id in estrelas_vencidas, so both must keep one
// format.
std::string EstrelaHub::id_desafio(int i) {
    char id[8];
    std::snprintf(id, sizeof id, "E%02d", std::clamp(i, 0, 99));
    return id;
}

std::string EstrelaHub::caminho_desafio(int i) { return "cenas/fases/fase_" + id_desafio(i); }

std::string EstrelaHub::texto_botao(int i) {
    Jogo* jogo = Jogo::instancia();
    std::string id = id_desafio(i);
    bool vencido = jogo && std::find(jogo->estrelas_vencidas.begin(), jogo->estrelas_vencidas.end(), id) !=
                               jogo->estrelas_vencidas.end();
    return "Selo " + std::to_string(i) + (vencido ? MARCA : "");
}

std::string EstrelaHub::linha_bloqueio() {
    Jogo* jogo = Jogo::instancia();
    return "Bloqueado. Cristais de fonólito: " + std::to_string(jogo ? jogo->total_cristais() : 0) + " / " +
           std::to_string(Jogo::CRISTAIS_DA_CAMPANHA);
}

// The costume takes precedence over the count. Without a Jogo the count is 0.
std::string EstrelaHub::linha_status() {
    Jogo* jogo = Jogo::instancia();
    if (jogo && jogo->traje_aguadeira) return "Traje de aguadeira conquistado!";
    int vencidos = jogo ? static_cast<int>(jogo->estrelas_vencidas.size()) : 0;
    return "Vencidos: " + std::to_string(vencidos) + " / " + std::to_string(TOTAL);
}

void EstrelaHub::_ready() {
    auto fundo = std::make_unique<motor::ColorRect>(FUNDO);
    fundo->set_name("Fundo");
    fundo->set_anchors_full_rect();
    fundo->mouse_filter = MouseFilter::Ignore;
    add_child(std::move(fundo));

    auto margem = std::make_unique<motor::MarginContainer>();
    margem->set_anchors_full_rect();
    margem->set_margins(MARGEM);
    auto* m = add_child(std::move(margem));
    auto* caixa = m->add_child(std::make_unique<motor::VBoxContainer>());

    auto linha = [&](const std::string& texto) {
        auto* l = caixa->add_child(std::make_unique<motor::Label>(texto));
        _linhas.push_back(l->handle<motor::Label>());
    };
    linha(TITULO);
    Jogo* jogo = Jogo::instancia();
    // A missing Jogo counts as locked. Returning here leaves _botoes empty and adds no status
    // line.
    if (!jogo || !jogo->estrela_desbloqueada()) {
        linha(linha_bloqueio());
        return;
    }
    auto* grade = caixa->add_child(std::make_unique<motor::GridContainer>());
    grade->columns = COLUNAS;
    // Starts at 1 so that the label and the level id agree: "Selo 1" opens E01.
    for (int i = 1; i <= TOTAL; ++i) {
        auto* b = grade->add_child(std::make_unique<motor::Button>(texto_botao(i)));
        b->pressed.connect(this, [this, i] { _jogar(i); });
        _botoes.push_back(b->handle<motor::Button>());
    }
    linha(linha_status());
}

// Buttons that no longer exist are skipped, so a position in the result matches challenge i - 1
// only while all are alive.
std::vector<motor::Button*> EstrelaHub::botoes() const {
    std::vector<motor::Button*> out;
    for (auto& h : _botoes)
        if (h.get()) out.push_back(h.get());
    return out;
}

std::vector<std::string> EstrelaHub::linhas() const {
    std::vector<std::string> out;
    for (auto& h : _linhas)
        if (h.get()) out.push_back(h.get()->text);
    return out;
}

void EstrelaHub::_jogar(int i) {
    if (tree()) tree()->change_scene(caminho_desafio(i));
}
