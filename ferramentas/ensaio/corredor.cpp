/*
 * Plays a level by holding run and right and choosing when to jump. antes_do_passo works before a
 * physics step: it finds the player and the "chao" layer, updates the progress marks, then either
 * counts down a jump in hand or, on the floor, probes the cells ahead. The counters live between
 * calls, so it has to be called once per step; relatorio only reads them.
 */
#include "corredor.hpp"

#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/tile_layer.hpp"

namespace {
motor::TileLayer* camada_do_chao(motor::SceneTree& tree) {
    motor::Node* cena = tree.current_scene();
    return cena ? dynamic_cast<motor::TileLayer*>(cena->find_child("chao")) : nullptr;
}
bool solido(const motor::TileLayer& chao, int x, int y) {
    const motor::TileShape* s = chao.shape_at(x, y);
    return s && s->kind == motor::TileShape::Kind::Full;
}
bool chao_em(const motor::TileLayer& chao, int x, int y) { return chao.shape_at(x, y) != nullptr; }
}  // namespace

void Corredor::antes_do_passo(motor::SceneTree& tree) {
    auto& in = tree.input();
    auto* vezo = dynamic_cast<motor::CharacterBody*>(tree.first_node_in_group("vezo"));
    motor::TileLayer* chao = camada_do_chao(tree);
    if (!vezo || !chao) return;
    // A new node id means a new run, so the marks of the old one are dropped; the first id seen is
    // not counted as a restart.
    if (vezo->id() != _id_vezo) {  // a new level run (a reload or the next level)
        if (_id_vezo != 0) ++_reinicios;
        _id_vezo = vezo->id();
        _pulando = 0;
        _parado = 0;
        _ultimo_x = -1e9;
    }
    in.action_press("mover_direita");
    in.action_press("correr");
    const motor::Vec2 p = vezo->global_position() - chao->global_position();
    _x_max = std::max(_x_max, vezo->global_position().x);
    // The mark moves only after more than half a pixel of gain, so a slow creep adds up, while
    // standing still or going back counts as stalled.
    if (p.x > _ultimo_x + 0.5) {
        _parado = 0;
        _ultimo_x = p.x;
    } else {
        ++_parado;
    }
    if (_pulando > 0) {
        if (--_pulando == 0) in.action_release("pular");
        return;
    }
    if (!vezo->is_on_floor()) return;
    const int t = chao->tile_size();
    // The extra pixel finds the row under her feet: with 16 px cells, y 175.99 gives floor(176.99
    // / 16) = 11 instead of 10.
    const int linha_pes = static_cast<int>(std::floor((p.y + 1.0) / t));
    const int borda = static_cast<int>(std::floor((p.x + OLHAR_BURACO) / t));
    const int muro = static_cast<int>(std::floor((p.x + OLHAR_PAREDE) / t));
    const bool buraco = !chao_em(*chao, borda, linha_pes) && !chao_em(*chao, borda + 1, linha_pes);
    const bool degrau = solido(*chao, muro, linha_pes - 1) && !solido(*chao, muro, linha_pes - 2);
    const bool parede = solido(*chao, muro, linha_pes - 1) || solido(*chao, muro, linha_pes - 2);
    if (buraco || parede || _parado >= PARADO_QUADROS) {
        in.action_press("pular");
        _pulando = (degrau && !buraco && _parado < PARADO_QUADROS) ? PULINHO_QUADROS : PULO_QUADROS;
        _parado = 0;
        ++_pulos;
    }
}

nlohmann::json Corredor::relatorio() const {
    return {{"x_max", _x_max}, {"pulos", _pulos}, {"reinicios", _reinicios}};
}
