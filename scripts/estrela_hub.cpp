#include "scripts/estrela_hub.hpp"

#include <algorithm>
#include <cstdio>

#include "motor/core/scene_tree.hpp"
#include "scripts/jogo.hpp"

EstrelaHub::EstrelaHub() : motor::Node2D("EstrelaHub") {}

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

std::string EstrelaHub::linha_status() {
    Jogo* jogo = Jogo::instancia();
    if (jogo && jogo->traje_aguadeira) return "Traje de aguadeira conquistado!";
    int vencidos = jogo ? static_cast<int>(jogo->estrelas_vencidas.size()) : 0;
    return "Vencidos: " + std::to_string(vencidos) + " / " + std::to_string(TOTAL);
}

void EstrelaHub::_ready() {}

void EstrelaHub::_jogar(int i) {
    if (tree()) tree()->change_scene(caminho_desafio(i));
}
