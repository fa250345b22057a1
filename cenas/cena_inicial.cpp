#include "cenas/cena_inicial.hpp"

#include "cenas/acoes_entrada.hpp"
#include <memory>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "scripts/jogo.hpp"

namespace cenas {

const char* const CENA_INICIAL = "cenas/inicio";

namespace {
// Until the world map exists the game opens on an empty scene; Esc leaves.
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
}

void preparar(motor::SceneTree& tree) {
    registrar_acoes(tree.input());
    registrar_cenas();
    // The progress lives beside the scenes for the whole run; it loads the
    // save file as it is made.
    if (!Jogo::instancia()) tree.add_autoload(std::make_unique<Jogo>());
}

}  // namespace cenas
