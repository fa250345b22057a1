#include "cenas/cena_inicial.hpp"

#include <memory>

#include "cenas/acoes_entrada.hpp"
#include "cenas/fases/fases_do_jogo.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "scripts/estrela_hub.hpp"
#include "scripts/jogo.hpp"
#include "scripts/mapa_mundo.hpp"

namespace cenas {

const char* const CENA_INICIAL = "cenas/mapa_mundo";

namespace {
// An empty scene for tools and tests; Esc leaves.
class CenaVazia : public motor::Node2D {
public:
    void _unhandled_input(const motor::InputEvent& e) override {
        if (e.is_action_pressed("ui_cancel")) tree()->quit();
    }
};
}  // namespace

void registrar_cenas() {
    static bool feito = false;
    if (feito) return;
    feito = true;
    motor::Scenes::add("cenas/inicio", [] { return std::make_unique<CenaVazia>(); });
    // The world map is the game's start scene; the star world's root is its hub.
    motor::Scenes::add("cenas/mapa_mundo", [] { return std::make_unique<MapaMundo>(); });
    motor::Scenes::add("cenas/estrela", [] { return std::make_unique<EstrelaHub>(); });
    registrar_fases();
}

void preparar(motor::SceneTree& tree) {
    registrar_acoes(tree.input());
    registrar_cenas();
    // The progress lives beside the scenes for the whole run; it loads the
    // save file as it is made.
    if (!Jogo::instancia()) tree.add_autoload(std::make_unique<Jogo>());
}

bool abrir_jogo(motor::SceneTree& tree) {
    tree.use_fresh_seeds();
    return tree.change_scene_now(CENA_INICIAL);
}

}  // namespace cenas
