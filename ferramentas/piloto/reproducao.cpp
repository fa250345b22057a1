/*
 * Plays a route on a level and judges it by the route's own claims. tocar sets the seed and opens
 * the scene; tocar_aberta accepts a scene already open, provided path and seed match. Each frame
 * applies the commands, steps the tree, then looks for a lost scene, death and completion. Claims
 * are judged afterwards, only if nothing failed on the way, and the first failure found becomes
 * the message.
 */
#include "ferramentas/piloto/reproducao.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "cenas/relatorio_ensaio.hpp"
#include "motor/core/scene_tree.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

namespace {
// Feet resting on a tile's top edge belong to the cell above it: y = 224 gives (224 - 1) / 16 =
// 13.9, row 13, where 224 / 16 would name the ground's row 14.
std::string lugar(motor::Vec2 p) {
    char b[128];
    std::snprintf(b, sizeof b, "(%.1f, %.1f), cell (%d, %d)", p.x, p.y, static_cast<int>(std::floor(p.x / 16.0)),
                  static_cast<int>(std::floor((p.y - 1.0) / 16.0)));
    return b;
}

bool contem(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

Reproducao::Resultado Reproducao::tocar(motor::SceneTree& tree, const Percurso& percurso, const AposQuadro& apos) {
    // The seed has to be fixed before the scene opens, as the level opens with it; tocar_aberta
    // refuses a scene opened with another.
    tree.use_fixed_seed(percurso.semente);
    if (!tree.change_scene_now(percurso.cena)) {
        Resultado r;
        r.fase = percurso.cena;
        r.mensagem = percurso.cena + ": no such scene";
        return r;
    }
    return tocar_aberta(tree, percurso, apos);
}

Reproducao::Resultado Reproducao::tocar_aberta(motor::SceneTree& tree, const Percurso& percurso,
                                               const AposQuadro& apos) {
    Resultado r;
    r.fase = percurso.cena;
    if (tree.current_scene_path() != percurso.cena) {
        r.mensagem = percurso.cena + ": the open scene is " + tree.current_scene_path();
        return r;
    }
    if (tree.fresh_seeds() || tree.scene_seed() != percurso.semente) {
        r.mensagem = percurso.cena + ": the level opened with seed " + std::to_string(tree.scene_seed()) +
                     (tree.fresh_seeds() ? " (a fresh one)" : "") + ", the route's is " +
                     std::to_string(percurso.semente);
        return r;
    }
    auto* fase = dynamic_cast<ConstrutorFase*>(tree.current_scene());
    Jogo* jogo = Jogo::instancia();
    if (!fase || !jogo) {
        r.mensagem = percurso.cena + ": not a level scene";
        return r;
    }
    r.fase = fase->_nome_da_fase();
    // Completed in this run, whatever the save held before: the exit taken,
    // or a boss's `derrotado` while the player lives (as the level counts
    // it); and, for a level not in the save yet, the level marked in it.
    auto chefe_vencido = std::make_shared<bool>(false);
    // Only bosses already in the scene are connected, and the level node itself is left out. Each
    // handler holds its own share of the flag, so a defeat signalled after this method returns
    // does not write to a dead local.
    fase->visit([&](motor::Node* n) {
        if (auto* chefe = dynamic_cast<ConstrutorFase::Derrotavel*>(n); chefe && n != fase)
            chefe->derrotado.connect(fase, [fase, chefe_vencido] {
                if (const Vezo* v = fase->vezo.get(); v && !v->morta()) *chefe_vencido = true;
            });
    });
    // If the save already lists the level, finding it there proves nothing about this run;
    // concluida then relies on the exit flag and the boss flag alone.
    const bool ja_concluida = contem(jogo->fases_concluidas, r.fase) ||
                              (!fase->desafio_id.empty() && contem(jogo->estrelas_vencidas, fase->desafio_id));
    auto concluida = [&]() {
        if (fase->_concluida || *chefe_vencido) return true;
        if (ja_concluida) return false;
        return contem(jogo->fases_concluidas, r.fase) ||
               (!fase->desafio_id.empty() && contem(jogo->estrelas_vencidas, fase->desafio_id));
    };

    Roteiro roteiro = percurso.roteiro;
    const long limite = percurso.limite();
    int vidas_antes = jogo->vidas;
    motor::Vec2 ultima;
    size_t marco = 0;
    std::string erro;
    std::string falha;
    for (long q = 0; q < limite; ++q) {
        // Commands for frame q act before the step that plays it, so a command at frame 0 reaches
        // the first step. Counts reported from here on are q + 1.
        if (!roteiro.aplicar(tree, q, erro)) {
            falha = "frame " + std::to_string(q) + ": " + erro;
            break;
        }
        tree.step();
        r.quadros = q + 1;
        if (apos) apos(r.quadros);
        // Must come before anything below reads the level: once the scene has changed, fase may
        // point to a destroyed node, and concluida() reads through it.
        if (tree.current_scene() != fase) {
            falha = "the level scene was left at frame " + std::to_string(r.quadros) + " (now " +
                    tree.current_scene_path() + ")";
            break;
        }
        const auto* vezo = dynamic_cast<const Vezo*>(tree.first_node_in_group("vezo"));
        if (!vezo) {
            falha = "no player at frame " + std::to_string(r.quadros);
            break;
        }
        ultima = vezo->global_position();
        r.x_max = std::max(r.x_max, ultima.x);
        // Relies on markers sorted by frame; one met after its frame has passed is skipped. Only
        // the first deviation is kept, and it does not fail the run: it just adds detail to a
        // failure message.
        for (; marco < percurso.marcos.size() && percurso.marcos[marco].quadro <= r.quadros; ++marco) {
            const Percurso::Marco& m = percurso.marcos[marco];
            if (m.quadro != r.quadros || r.quadro_desvio >= 0) continue;
            if (std::abs(m.x - ultima.x) > DESVIO_MARCO || std::abs(m.y - ultima.y) > DESVIO_MARCO) {
                r.quadro_desvio = m.quadro;
                r.esperado_desvio = {m.x, m.y};
                r.visto_desvio = ultima;
            }
        }
        if (jogo->vidas < vidas_antes) {
            r.quadros_dano.push_back(r.quadros);
            // When the lost life was also the player's death, the check further down reports it,
            // with the place of death.
            if (percurso.sem_dano && !vezo->morta()) {
                falha = "a life was lost at frame " + std::to_string(r.quadros) + " at " + lugar(ultima) +
                        " (the route claims sem_dano)";
                vidas_antes = jogo->vidas;
                break;
            }
        }
        vidas_antes = jogo->vidas;
        // Tested before completion, so a player who dies in the very frame the level completes has
        // failed.
        if (vezo->morta()) {
            r.quadro_morte = r.quadros;
            r.posicao_morte = ultima;
            falha = "the player died at frame " + std::to_string(r.quadros) + " at " + lugar(ultima);
            break;
        }
        // Stopping here fixes lives and crystals as they stand on the completing frame; later
        // commands of the route are not played.
        if (concluida()) {
            r.concluida = true;
            r.quadro_conclusao = r.quadros;
            break;
        }
    }
    r.posicao = ultima;
    r.vidas = jogo->vidas;
    // Crystals are read from Jogo's record for this level rather than counted in the loop; a level
    // with no entry yields an empty list.
    if (auto it = jogo->cristais.find(r.fase); it != jogo->cristais.end())
        for (int i = 0; i < Jogo::CRISTAIS_POR_FASE; ++i)
            if (it->second[i]) r.cristais.push_back(i);
    r.estado = cenas::relatorio_ensaio(tree);

    if (falha.empty() && percurso.espera_concluida && !r.concluida)
        falha = "the level was not completed by the last frame, " + std::to_string(r.quadros) + "; the player at " +
                lugar(ultima) + ", furthest x " + std::to_string(static_cast<int>(r.x_max));
    if (falha.empty()) {
        std::string faltam;
        for (int c : percurso.espera_cristais)
            if (std::find(r.cristais.begin(), r.cristais.end(), c) == r.cristais.end())
                faltam += " " + std::to_string(c);
        if (!faltam.empty())
            falha = "crystal" + faltam + " not taken by frame " + std::to_string(r.quadros) + " (the player at " +
                    lugar(ultima) + ")";
    }
    // Lives are compared as they stand at the end: finishing with 1 against a claim of 2 fails,
    // and the frames of each loss are listed to show where to look.
    if (falha.empty() && percurso.vidas_minimas >= 0 && r.vidas < percurso.vidas_minimas) {
        falha = std::to_string(r.vidas) + " lives at frame " + std::to_string(r.quadros) + ", the route claims " +
                std::to_string(percurso.vidas_minimas) + "; lives lost at frame";
        for (long d : r.quadros_dano) falha += " " + std::to_string(d);
    }
    r.ok = falha.empty();
    if (r.ok) {
        r.mensagem = r.fase + ": " + (r.concluida ? "completed at frame " + std::to_string(r.quadro_conclusao)
                                                  : "played " + std::to_string(r.quadros) + " frames") +
                     ", " + std::to_string(r.vidas) + " lives";
    } else {
        r.mensagem = r.fase + " (" + percurso.cena + "): " + falha;
        // Points to where the run first strayed, which can be long before the frame at which it
        // failed.
        if (r.quadro_desvio >= 0) {
            char b[200];
            std::snprintf(b, sizeof b, "; the run left the route's path by frame %ld (expected (%.1f, %.1f), was at %s)",
                          r.quadro_desvio, r.esperado_desvio.x, r.esperado_desvio.y, lugar(r.visto_desvio).c_str());
            r.mensagem += b;
        }
    }
    return r;
}
