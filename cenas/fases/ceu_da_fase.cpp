/*
 * Paints the level's sky as a stack of horizontal bands. On drawing, the node climbs its parents
 * to the level configuration, reads its tile set and layers, and lets ceu_de choose the pair of
 * colours to blend between.
 */
#include "cenas/fases/ceu_da_fase.hpp"

#include <algorithm>

#include "motor/core/scene_tree.hpp"
#include "motor/render/canvas.hpp"
#include "scripts/construtor_fase.hpp"

namespace {
using motor::Color;

const CeuDaFase::Ceu DIA{Color::html("#6fc3e8"), Color::html("#d4f0f2")};
const CeuDaFase::Ceu NOITE{Color::html("#1a1024"), Color::html("#4f3a73")};
const CeuDaFase::Ceu ESTRELAS{Color::html("#0c0816"), Color::html("#2a1d45")};

struct PorTileset {
    const char* nome;
    CeuDaFase::Ceu ceu;
};
// Copies ESTRELAS while it is initialised, so ESTRELAS has to stay defined above it.
const PorTileset INTERIORES[] = {
    {"balneario_subsolo", {Color::html("#10222a"), Color::html("#2b4a52")}},
    {"cassino", {Color::html("#1f0a14"), Color::html("#4a1a2c")}},
    {"mina_ferro", {Color::html("#140c08"), Color::html("#3a2418")}},
    {"usina", {Color::html("#2b2b3a"), Color::html("#6c6a7a")}},
    {"estrela", ESTRELAS},
};
const char* const CAMADAS_NOTURNAS[] = {"palace_noite", "ceu_estrelado"};
}  // namespace

CeuDaFase::Ceu CeuDaFase::ceu_de(const std::string& tileset, const std::vector<std::string>& camadas) {
    // Night layers are tested first and win over an interior: "cassino" with "palace_noite" gives
    // NOITE.
    for (const char* noturna : CAMADAS_NOTURNAS)
        if (std::find(camadas.begin(), camadas.end(), noturna) != camadas.end()) return NOITE;
    for (const auto& t : INTERIORES)
        if (tileset == t.nome) return t.ceu;
    return DIA;
}

void CeuDaFase::_draw(motor::Canvas& canvas) {
    std::string tileset;
    std::vector<std::string> camadas;
    // A canvas layer stands between the sky and the level, so the search goes past the direct
    // parent. If no level is found, both values stay empty and ceu_de returns DIA.
    for (motor::Node* n = parent(); n; n = n->parent())
        if (auto* fase = dynamic_cast<ConstrutorFase*>(n)) {
            tileset = fase->tileset;
            camadas = fase->parallax;
            break;
        }
    const Ceu ceu = ceu_de(tileset, camadas);
    const double altura = 270.0 / FAIXAS;
    for (int i = 0; i < FAIXAS; ++i) {
        // Dividing by FAIXAS - 1 lets the last band reach the bottom colour: 53 / 53 = 1.
        float t = static_cast<float>(i) / (FAIXAS - 1);
        // Bands step by 270 / 54 = 5 but are 6 high; the next one paints over the extra unit,
        // leaving no gap.
        canvas.draw_rect(motor::Rect2(0, i * altura, 480, altura + 1), ceu.topo.lerp(ceu.baixo, t));
    }
}
