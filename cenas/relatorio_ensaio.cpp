/*
 * Gathers the running game's state into one JSON object: tree counters first, then sections for
 * the progress, the player and the level. Those three are written only when their object is found,
 * so a reader must treat the keys jogo, vezo and fase as optional.
 */
#include "cenas/relatorio_ensaio.hpp"

#include "motor/core/scene_tree.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

namespace cenas {

nlohmann::json relatorio_ensaio(motor::SceneTree& tree) {
    nlohmann::json r;
    r["cena"] = tree.current_scene_path();
    r["quadros_fisica"] = tree.physics_frames();
    r["quadros"] = tree.process_frames();
    r["nos"] = tree.node_count();
    r["pausado"] = tree.paused;
    if (const Jogo* jogo = Jogo::instancia()) {
        // Dumping and parsing again gives an independent copy, so erasing and adding keys changes
        // the report and not the progress itself.
        nlohmann::json j = nlohmann::json::parse(jogo->para_json().dump());
        j.erase("versao");
        j["espelhado"] = jogo->espelhado;
        j["tem_checkpoint"] = jogo->tem_checkpoint;
        j["checkpoint_pos"] = {jogo->checkpoint_pos.x, jogo->checkpoint_pos.y};
        j["total_cristais"] = jogo->total_cristais();
        r["jogo"] = j;
    }
    // The cast yields null for a null node or another type, and the section is then left out.
    if (const auto* vezo = dynamic_cast<const Vezo*>(tree.first_node_in_group("vezo"))) {
        motor::Vec2 p = vezo->global_position();
        r["vezo"] = {{"posicao", {p.x, p.y}},
                     {"velocidade", {vezo->velocity.x, vezo->velocity.y}},
                     {"estado", Vezo::nome_estado(vezo->estado)},
                     {"direcao", vezo->direcao},
                     {"agua", Vezo::nome_agua(vezo->agua)},
                     {"tanque", vezo->tanque}};
    }
    if (const auto* fase = dynamic_cast<const ConstrutorFase*>(tree.current_scene())) {
        r["fase"] = {{"id", fase->_nome_da_fase()},
                     {"concluida", fase->_concluida},
                     {"mensagens", fase->_mensagens_mostradas()}};
    }
    return r;
}

}  // namespace cenas
